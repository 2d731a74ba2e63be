// Form3's own handlers (its Load, help, back to the menu, exit) and the wiring of the rest.

#include "battle/battle_screen.h"

#include "app/screen_switch.h"
#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/enemy_turn.h"
#include "battle/shots.h"

#include <string_view>

namespace battle {

namespace {
// One line, with no blank after some of its full stops and commas: that is how the game
// shows it.
constexpr std::string_view kHelpText =
    "Перекладывай заряды на катапульту, чтобы выстрелить нажимай Огонь. У тебя есть 10 очков хода."
    "Выбирая снаряды у тебя будут отниматься очки хода.Когда ты закончишь свой ход нажми на Ход врага."
    "После того как тебя атакут, ты снова можешь стрелять,к тем очкам что у тебя остались добавится ещё 10. "
    "Удачи!";

// The counters "Главное меню" puts back. The move points, the last draw and every picture
// stay as they are.
constexpr std::string_view kCountersReset[] = {"Label2", "Label3", "Label7", "Label8", "Label10"};

void wire(forms::Form& form)
{
    // Once per run: the screen is loaded on its first showing only.
    form.onLoad([&form] { form.program().randomize(); });
    form.onClick("Command1", [&form] { form.program().messageBox(kHelpText); });
    form.onClick("Command6", [&form] {
        for (std::string_view name : kCountersReset) {
            forms::Label& counter = form.label(name);
            counter.setCaption(counter.design().caption);
        }
        app::switchScreen(form, "Form1");
    });
    form.onClick("Command7", [&form] { form.program().endAndUnwind(); });

    wireLoading(form);
    wireFiring(form);
    wireEnemyTurn(form);
    wireShots(form);
}
}  // namespace

forms::FormDefinition battleScreen() { return {&kForm3, wire}; }

}  // namespace battle
