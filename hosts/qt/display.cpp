#include "hosts/qt/display.h"

#include <QString>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace forms::qt {

namespace {
std::string_view environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The platform Qt loads when none is named: on Windows its own, which draws on the desktop the
// program was started on; elsewhere it chooses between X11 and Wayland by the session.
#ifdef Q_OS_WIN
constexpr std::string_view kDefaultPlatform = "windows";
#else
constexpr std::string_view kDefaultPlatform;
#endif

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
    if (environment.platform.empty()) environment.platform = kDefaultPlatform;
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

#ifdef Q_OS_WIN
// No display server stands between a Windows program and its desktop, and a Windows program
// has no console to say a line on: where Qt's platform cannot start, Qt's own message box
// tells the player.
PlatformStartGuard::PlatformStartGuard(std::function<void(const std::string&)>) {}
PlatformStartGuard::~PlatformStartGuard() = default;
#else
namespace {
// The message handler is a plain function: its state is the one guard alive at a time.
struct GuardState {
    std::function<void(const std::string&)> refuse;
    QtMessageHandler previous = nullptr;
    std::string firstComplaint;
    std::FILE* keptOutput = nullptr;  // what went to stderr meanwhile, Qt's and the libraries' own
    int realStderr = -1;
};
GuardState* guardState = nullptr;

void restoreStderr(GuardState& state)
{
    if (state.realStderr < 0) return;
    std::fflush(stderr);
    ::dup2(state.realStderr, STDERR_FILENO);
    ::close(state.realStderr);
    state.realStderr = -1;
}

void watchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        if (guardState->firstComplaint.empty()) guardState->firstComplaint = text.simplified().toStdString();
        guardState->previous(type, context, text);
        return;
    }
    // The platform failed. Its own first complaint says why ("could not connect to display
    // :55"); the fatal line after it only says that no plugin could start.
    restoreStderr(*guardState);
    guardState->refuse(guardState->firstComplaint.empty() ? text.simplified().toStdString()
                                                          : guardState->firstComplaint);
    std::fflush(stderr);
    // Inside QApplication's constructor: nothing of the program exists that needs an orderly end.
    std::_Exit(1);
}
}  // namespace

PlatformStartGuard::PlatformStartGuard(std::function<void(const std::string& reason)> refuse)
{
    guardState = new GuardState{.refuse = std::move(refuse)};
    // Wayland's client library writes its complaints to stderr itself, past Qt's handler; they
    // are kept in a file until it is known whether the platform started.
    std::fflush(stderr);
    guardState->keptOutput = std::tmpfile();
    if (guardState->keptOutput) {
        guardState->realStderr = ::dup(STDERR_FILENO);
        if (guardState->realStderr >= 0) ::dup2(::fileno(guardState->keptOutput), STDERR_FILENO);
    }
    guardState->previous = qInstallMessageHandler(watchPlatformStart);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(guardState->previous);
    restoreStderr(*guardState);
    if (std::FILE* kept = guardState->keptOutput) {
        std::rewind(kept);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, kept)) > 0;) std::fwrite(buffer, 1, n, stderr);
        std::fflush(stderr);
        std::fclose(kept);
    }
    delete guardState;
    guardState = nullptr;
}

#endif

}  // namespace forms::qt
