#pragma once
// Runs a program of the forms runtime in real windows. This header shows no Qt type, so
// the game's start-up code can call it without knowing Qt.

#include <string_view>

class QApplication;

namespace forms {
class Program;
}

namespace forms::qt {

struct Application {
    void (*registerForms)(Program&) = nullptr;
    std::string_view firstForm;
    std::string_view name = "zorgaly";              // for settings paths and the window class
    std::string_view displayName = "Зоргалы";
    std::string_view version = "1.00";
    std::string_view desktopFileName = "zorgaly";   // the desktop entry, for the window's icon
    std::string_view icon = ":/icon/zorgaly-32-256c.png";  // 32 x 32 in 256 colours
};

// Creates the application, shows the first form and runs until the program ends.
int run(int argc, char** argv, const Application& application);

// The application's names, icon, style and palette, as run() sets them; for programs that
// build their own host (tests, the screenshot tool).
void setUpApplication(QApplication& app, const Application& application);

}  // namespace forms::qt
