#pragma once
// Pictures come from the program's Qt resources (":/lab/turtle.jpg"). Each has a twice as
// large copy next to it (":/lab/turtle@2x.jpg") for HiDPI screens.

#include "forms_runtime/types.h"

#include <QPixmap>

namespace forms::qt {

// The picture for a screen of this device-pixel ratio, with its ratio set so that it is
// drawn at its natural size in logical pixels. A null pixmap when the resource is missing.
QPixmap pixmapFor(Picture picture, qreal devicePixelRatio);

// The resource path of the HiDPI copy: "lab/turtle.jpg" gives ":/lab/turtle@2x.jpg".
QString hiDpiPath(Picture picture);

}  // namespace forms::qt
