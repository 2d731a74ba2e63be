#pragma once

#include "forms_runtime/program.h"

namespace app {

// The name of the screen the program starts with.
inline constexpr std::string_view kFirstScreen = "Form1";

// Gives the program its three screens: the main menu, the lab and the battle.
void registerScreens(forms::Program& program);

}  // namespace app
