#pragma once
// When a window is on the screen. A window's paint event comes first in its frame, before any
// of its children is painted and before the frame is handed to the window system; a call queued
// from that event runs once the whole frame has been painted and flushed. That moment is what
// the player sees, so it is what every measurement here counts to.

#include <functional>

class QWidget;

namespace bench {

// Calls `then` with that window once, after the first frame of the first top-level window that
// the window system has exposed. Installed on the application, so it sees windows not made yet.
void afterFirstFrame(std::function<void(QWidget& window)> then);

// Runs the event loop until `window` has put a new frame on the screen. A window that shows
// no frame within a few seconds is a broken measurement: the process says so and stops.
void waitForFrame(QWidget& window);

}  // namespace bench
