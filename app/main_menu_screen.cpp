// Form1, the main menu: every handler of the screen as a member of one object. Each button
// opens a mini-game or the about box; the menu keeps no state of its own.

#include "app/main_menu_screen.h"

#include "app/main_menu.h"
#include "app/main_menu_design.h"
#include "battle/roles.h"
#include "lab/roles.h"

#include <string>

namespace app {

namespace {
// What a screen reader says: the window, and the title read as the one word it draws.
constexpr std::string_view kSpokenWindow = "Зоргалы: главное меню";
constexpr std::string_view kSpokenTitle = "Зоргалы";

class MainMenuScreen final : public forms::Screen {
public:
    explicit MainMenuScreen(forms::Form& form);

private:
    // "Создание МУТАНТА".
    void openLab();
    // "Стрельба".
    void openBattle();
    // "Об игре".
    void showAbout();

    forms::Form& form_;
};

MainMenuScreen::MainMenuScreen(forms::Form& form) : form_(form)
{
    form.setAccessibleName(std::string(kSpokenWindow));
    form.control(menu::kTitle).setAccessibleName(std::string(kSpokenTitle));
    form.control(menu::kTitleLastLetter).setAccessibleName("");
    form.onClick(menu::kLabButton, [this] { openLab(); });
    form.onClick(menu::kBattleButton, [this] { openBattle(); });
    form.onClick(menu::kAboutButton, [this] { showAbout(); });
}

void MainMenuScreen::openLab() { form_.switchTo(lab::roles::kForm); }

void MainMenuScreen::openBattle() { form_.switchTo(battle::roles::kForm); }

void MainMenuScreen::showAbout()
{
    std::string text =
        "Автор игры: Tyldo. Версия игры: 1.1 С исправленными ошибками. За обновлениями или другими "
        "играми заходите на мой сайт:";
    text += ' ';
    text += kAuthorSite;
    text += " !!!";
    form_.program().messageBox(text);
}
}  // namespace

forms::FormDefinition mainMenuScreen() { return forms::screenDefinition<MainMenuScreen>(mainMenuDesign()); }

}  // namespace app
