#pragma once
// Runs a program of the forms runtime in a web page. The game's start-up code calls it
// without knowing anything of the browser.

#include <string_view>

namespace forms {
class Program;
}

namespace forms::web {

// What the program tells the host about itself; the runtime knows none of it by itself.
struct Application {
    void (*registerForms)(Program&) = nullptr;
    std::string_view firstForm;
    std::string_view messageCaption;  // the caption of every message box
};

// Shows the first form and returns at once: from then on the page drives the program through
// the entry points (entry_points.cpp), and the program lives as long as the page.
int run(const Application& application);

}  // namespace forms::web
