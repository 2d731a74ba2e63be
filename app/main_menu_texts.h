#pragma once
// What the main menu says in words of its own: the about box, and what a screen reader is told
// of the window and its title. The controls' captions are the design's.

#include "app/main_menu.h"

#include <string>
#include <string_view>

namespace app::texts {

// "Об игре": the author, the version and the site, as the game shows them.
inline std::string about()
{
    std::string text =
        "Автор игры: Tyldo. Версия игры: 1.1 С исправленными ошибками. За обновлениями или другими "
        "играми заходите на мой сайт:";
    text += ' ';
    text += kAuthorSite;
    text += " !!!";
    return text;
}

// What a screen reader says: the window, and the title read as the one word it draws.
inline constexpr std::string_view kSpokenWindow = "Зоргалы: главное меню";
inline constexpr std::string_view kSpokenTitle = "Зоргалы";

}  // namespace app::texts
