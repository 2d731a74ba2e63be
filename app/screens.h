#pragma once
// The game as the runtime is given it: its screens, the one it starts with, and the caption
// of its message boxes.

#include "forms_runtime/program.h"

#include <string_view>

namespace app {

// The name of the screen the program starts with.
inline constexpr std::string_view kFirstScreen = "Form1";

// The caption of every message box the game shows.
inline constexpr std::string_view kMessageCaption = "Зоргалы (Tyldo game)";

// Gives the program its three screens: the main menu, the lab and the battle.
void registerScreens(forms::Program& program);

}  // namespace app
