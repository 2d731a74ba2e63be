// Form1, the main menu: every handler of the screen as a member of one object. Each button
// opens a mini-game or the about box; the menu keeps no state of its own.

#include "app/main_menu_screen.h"

#include "app/main_menu.h"
#include "app/main_menu_design.h"
#include "app/main_menu_texts.h"
#include "battle/roles.h"
#include "lab/roles.h"

#include <string>

namespace app {

namespace {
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
    form.setAccessibleName(std::string(texts::kSpokenWindow));
    form.control(menu::kTitle).setAccessibleName(std::string(texts::kSpokenTitle));
    form.control(menu::kTitleLastLetter).setAccessibleName("");
    form.onClick(menu::kLabButton, [this] { openLab(); });
    form.onClick(menu::kBattleButton, [this] { openBattle(); });
    form.onClick(menu::kAboutButton, [this] { showAbout(); });
}

void MainMenuScreen::openLab() { form_.switchTo(lab::roles::kForm); }

void MainMenuScreen::openBattle() { form_.switchTo(battle::roles::kForm); }

void MainMenuScreen::showAbout() { form_.program().messageBox(texts::about()); }
}  // namespace

forms::FormDefinition mainMenuScreen() { return forms::screenDefinition<MainMenuScreen>(mainMenuDesign()); }

}  // namespace app
