#pragma once
// Runs a program of the forms runtime in real windows. This header shows no Qt type, so
// the game's start-up code can call it without knowing Qt.

#include <string_view>

namespace forms {
class Program;
}

namespace forms::qt {

// What the program tells the host about itself; the runtime knows none of it by itself.
struct Application {
    void (*registerForms)(Program&) = nullptr;
    std::string_view firstForm;
    std::string_view messageCaption;   // the caption of every message box
    std::string_view name;             // for settings paths and the window class
    std::string_view version;
    std::string_view desktopFileName;  // the desktop entry, for the window's icon
    std::string_view icon;             // a resource path; none for no icon of the program's own
    // Said after "no display" where there is none to show the windows on: how to run it.
    std::string_view noDisplayHint;
};

// Creates the application, shows the first form and runs until the program ends. Where the
// platform has no display to connect to, says so in one line and returns 1 instead.
int run(int argc, char** argv, const Application& application);

}  // namespace forms::qt
