#pragma once
// Whether the windowing platform Qt is about to load has a display to connect to. Qt's own
// answer to a platform that cannot connect is to abort the process with a core dump and a
// list of plugins, which tells a player nothing; this is asked before QApplication exists.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forms::qt {

struct DisplayEnvironment {
    std::string_view platform;        // -platform argument, else QT_QPA_PLATFORM; empty: Qt's default
    std::string_view x11Display;      // DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
};

// The environment of this process and its command line, as Qt will read them.
DisplayEnvironment displayEnvironment(int argc, char** argv);

// Why no window can be shown (e.g. "neither DISPLAY nor WAYLAND_DISPLAY is set"), or nothing
// when one can. Platforms that need no display server (offscreen, minimal, vnc, eglfs ...)
// and names this check does not know always pass: Qt judges those itself.
std::optional<std::string> missingDisplay(const DisplayEnvironment& environment);

// Held while QApplication starts its windowing platform. A display that is named but cannot be
// reached (a typo in DISPLAY, a server that refuses us, ssh without X forwarding) is only found
// out by Qt itself, which then aborts. While held, Qt's messages are kept back; if the platform
// fails, `refuse` is called with the reason Qt gave first, and the process exits with status 1
// without Qt's abort. Once the platform is up, the kept messages go out as they would have.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::function<void(const std::string& reason)> refuse);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace forms::qt
