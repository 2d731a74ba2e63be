#include "forms_runtime/qt/display.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace forms::qt {

namespace {
std::string_view environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The variable a platform plugin reads to find its display server; empty for a platform
// that needs none or that this check does not know.
std::string_view displayVariable(std::string_view plugin)
{
    if (plugin == "xcb") return "DISPLAY";
    if (plugin.starts_with("wayland")) return "WAYLAND_DISPLAY";  // wayland, wayland-egl ...
    return {};
}
}  // namespace

DisplayEnvironment displayEnvironment(int argc, char** argv)
{
    DisplayEnvironment environment{.platform = environmentVariable("QT_QPA_PLATFORM"),
                                   .x11Display = environmentVariable("DISPLAY"),
                                   .waylandDisplay = environmentVariable("WAYLAND_DISPLAY")};
    // Qt takes its options with one dash or two, and the argument wins over the variable.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") environment.platform = argv[i + 1];
    }
    return environment;
}

std::optional<std::string> missingDisplay(const DisplayEnvironment& environment)
{
    auto isSet = [&environment](std::string_view variable) {
        return !(variable == "DISPLAY" ? environment.x11Display : environment.waylandDisplay).empty();
    };
    // Qt's default on Linux is xcb, or Wayland in a Wayland session: either display will do.
    // An explicit platform is a list ("wayland;xcb"), each entry perhaps with options
    // ("xcb:nograb"); Qt tries them in turn, so one that can start is enough.
    std::vector<std::string_view> missing;
    if (environment.platform.empty()) {
        missing = {"DISPLAY", "WAYLAND_DISPLAY"};
    } else {
        std::string_view rest = environment.platform;
        while (!rest.empty()) {
            std::string_view entry = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            std::string_view variable = displayVariable(entry.substr(0, entry.find(':')));
            if (variable.empty()) return std::nullopt;
            if (std::find(missing.begin(), missing.end(), variable) == missing.end()) missing.push_back(variable);
        }
    }
    for (std::string_view variable : missing) {
        if (isSet(variable)) return std::nullopt;
    }
    if (missing.empty()) return std::nullopt;
    if (missing.size() == 1) return std::string(missing[0]) + " is not set";
    return "neither " + std::string(missing[0]) + " nor " + std::string(missing[1]) + " is set";
}

}  // namespace forms::qt
