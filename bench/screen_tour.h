#pragma once
// Reaching the game's screens the way the player does: with the pointer, on the real windows,
// by the designs' names (every window and control widget carries its form's or control's name).

#include <functional>
#include <string_view>

class QWidget;

namespace bench {

QWidget& formWindow(std::string_view form);
// A control's widget, shown or not; shownControl insists that it is on the screen.
QWidget& controlWidget(std::string_view form, std::string_view control);
QWidget& shownControl(std::string_view form, std::string_view control);

// A press and a release at the control's centre, or a drag from one control's centre to
// another's, sent to the form's window as the window system sends them.
void click(std::string_view form, std::string_view control);
void drag(std::string_view form, std::string_view source, std::string_view target);

// From the main menu to `form` (or nowhere, for the menu itself), once its frame is on the screen.
void reachScreen(std::string_view form);
// Back to the main menu by the screen's "Главное меню".
void backToMenu(std::string_view form);
// Every screen in turn: the main menu as it starts, the lab, the main menu again, the battle;
// `onScreen` is called with each screen's name once its frame is on the screen.
void tourScreens(const std::function<void(std::string_view form)>& onScreen);

}  // namespace bench
