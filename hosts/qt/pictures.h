#pragma once
// Pictures come from the program's Qt resources (":/animals/fox.jpg"). Each has a twice as
// large copy next to it (":/animals/fox@2x.jpg") for HiDPI screens. A picture made to be
// stretched may also come drawn at the size of the box that stretches it, its view source
// (":/animals/fox@209x217.jpg", and ":/animals/fox@209x217@2x.jpg" for HiDPI screens), which is
// then drawn pixel for pixel instead of an enlarged copy.
//
// What the controls of a screen show as designed is decoded before the screen is first drawn
// and kept until the application goes: several controls show the same picture. A screen's
// stored pictures are checked then and let go; one is decoded when a control shows it, and
// only the last two such pictures drawn stay decoded (the one shown now and the one before),
// so that showing the whole store one picture after another costs no more than two of them.

#include "forms_runtime/design.h"
#include "forms_runtime/types.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace forms::qt {

// The picture for a screen of this device-pixel ratio, with its ratio set so that it is
// drawn at its natural size in logical pixels. A null pixmap when the resource is missing or
// cannot be decoded. An unusable HiDPI copy gives way to the ordinary picture.
QPixmap pixmapFor(const Picture& picture, qreal devicePixelRatio);

// The resource path of the HiDPI copy: "animals/fox.jpg" gives ":/animals/fox@2x.jpg".
QString hiDpiPath(const Picture& picture);

// The picture to stretch over a box of this size in logical pixels: its view source for the
// box where there is one, otherwise its HiDPI copy, which stays sharper when enlarged. Its
// ratio is set so that it covers the box; null as pixmapFor.
QPixmap stretchedPixmapFor(const Picture& picture, QSize box, qreal devicePixelRatio);

// The resource path of a picture's view source for a box: "animals/fox.jpg" in a 209 x 217 box
// gives ":/animals/fox@209x217.jpg", or ":/animals/fox@209x217@2x.jpg" for HiDPI screens.
QString viewSourcePath(const Picture& picture, QSize box, bool hiDpi);

// Decodes the picture as pixmapFor gives it, and keeps it. Why it cannot be shown, in the
// player's words ("файл обрезан..."), or an empty text when it can.
QString preloadPicture(const Picture& picture, qreal devicePixelRatio);

// Decodes every picture a form's controls show, and checks every picture of its store. The
// message naming the first one that cannot be shown, or an empty text.
QString preloadFormPictures(const FormDesign& design, qreal devicePixelRatio);

}  // namespace forms::qt
