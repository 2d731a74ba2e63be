#pragma once
// The few things the host says to an X11 window manager itself, where Qt has no word for them.
// Off X11 (another platform, a build without libxcb, the offscreen platform) there is no
// connection: nothing is said, and the callers fall back on what Qt does.

#include <QWidget>

#include <cstdint>

namespace forms::qt {

// Whether the program is connected to an X11 display.
bool onX11();

// The atom of this name on the display; 0 off X11.
std::uint32_t x11Atom(const char* name);

// Asks the window manager to show no taskbar button for the window (_NET_WM_STATE_SKIP_TASKBAR),
// and nothing more: it stays in the pager and the window switcher, where a player finds it when
// it has been minimised. Said while the window is not mapped, before each showing (window
// managers drop the state of a window that is hidden); makes the native window if there is none.
void keepOffTaskbar(QWidget& window);

// A window kept off the taskbar that is minimised lists itself on the taskbar until it is shown
// again: its button is then the one way back, by the mouse or by the keyboard (xfwm4's Alt+Tab
// passes over every window kept off the taskbar). Asked of the window manager, the window being
// mapped; nothing for a window that has no native window yet.
void listOnTaskbarWhileMinimised(QWidget& window, bool minimised);

}  // namespace forms::qt
