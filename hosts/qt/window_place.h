#pragma once
// Where a window opens on the screen: its designed place, unless that would leave part of it off
// the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace forms::qt {

// The top-left corner of the client area for a window whose client area is designed at
// `client` (in the screen's logical pixels, with the frame's `frame` margins around it), on a
// screen whose free area is `area`. Where the whole window fits there, the designed place is
// kept; where it would not, the window is moved, never resized, just far enough that all of it
// is in the area. A window larger than the area in one direction has its top or left edge on
// the area's, so that its title bar and its first controls are still there to be reached.
QPoint placeWithin(QRect client, QMargins frame, QRect area);

}  // namespace forms::qt
