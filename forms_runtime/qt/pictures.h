#pragma once
// Pictures come from the program's Qt resources (":/lab/turtle.jpg"). Each has a twice as
// large copy next to it (":/lab/turtle@2x.jpg") for HiDPI screens.
//
// Every picture is decoded once and kept until the application goes: several controls show
// the same picture, and a screen's pictures are all decoded before it is first drawn. A
// screen's stored pictures are checked then, and decoded for good when a control shows one.

#include "forms_runtime/design.h"
#include "forms_runtime/types.h"

#include <QPixmap>
#include <QString>

namespace forms::qt {

// The picture for a screen of this device-pixel ratio, with its ratio set so that it is
// drawn at its natural size in logical pixels. A null pixmap when the resource is missing or
// cannot be decoded. An unusable HiDPI copy gives way to the ordinary picture.
QPixmap pixmapFor(const Picture& picture, qreal devicePixelRatio);

// The resource path of the HiDPI copy: "lab/turtle.jpg" gives ":/lab/turtle@2x.jpg".
QString hiDpiPath(Picture picture);

// Decodes the picture as pixmapFor gives it, and keeps it. Why it cannot be shown, in the
// player's words ("файл обрезан..."), or an empty text when it can.
QString preloadPicture(const Picture& picture, qreal devicePixelRatio);

// Decodes every picture a form's controls show, and checks every picture of its store. The
// message naming the first one that cannot be shown, or an empty text.
QString preloadFormPictures(const FormDesign& design, qreal devicePixelRatio);

}  // namespace forms::qt
