#pragma once
// The main menu's names: its buttons by what they do (the design is main_menu_design.cpp, the
// handlers main_menu_screen.cpp).

#include <string_view>

namespace app {

// The author's site, named on the menu and in the about box.
inline constexpr std::string_view kAuthorSite = "tyldo.example";

// The menu's buttons by what they do.
namespace menu {
inline constexpr std::string_view kLabButton = "Command1";     // "Создание МУТАНТА"
inline constexpr std::string_view kAboutButton = "Command2";   // "Об игре"
inline constexpr std::string_view kBattleButton = "Command3";  // "Стрельба"
// The title, drawn as "Zorgal" and a big "Ы" beside it.
inline constexpr std::string_view kTitle = "Label2";
inline constexpr std::string_view kTitleLastLetter = "Label3";
}  // namespace menu

}  // namespace app
