#pragma once

#include "forms_runtime/program.h"

#include <string_view>

namespace app {

// The author's site, named on the menu and in the about box.
inline constexpr std::string_view kAuthorSite = "tyldo.example";

// The menu's buttons by what they do.
namespace menu {
inline constexpr std::string_view kLabButton = "Command1";     // "Создание МУТАНТА"
inline constexpr std::string_view kAboutButton = "Command2";   // "Об игре"
inline constexpr std::string_view kBattleButton = "Command3";  // "Стрельба"
}  // namespace menu

forms::FormDefinition mainMenuScreen();

}  // namespace app
