// The battle seeds the random generator once, when it is first shown, and never again.

#include "app/main_menu.h"
#include "app/screens.h"
#include "battle/roles.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"

#include <gtest/gtest.h>

TEST(BattleLoad, SeedsTheGeneratorOnceOnItsFirstShowing)
{
    forms::HeadlessHost host;
    forms::Program program(host, app::kMessageCaption);
    host.attach(program);
    app::registerScreens(program);
    program.start(app::kFirstScreen);
    EXPECT_EQ(program.random().clockSeedings(), 0);  // nothing is drawn before the battle

    forms::Form& menu = *program.findForm(app::kFirstScreen);
    for (int visit = 0; visit < 3; ++visit) {
        program.click(menu.control(app::menu::kBattleButton));
        forms::Form& battle = *program.findForm(battle::roles::kForm);
        ASSERT_TRUE(battle.visible());
        program.click(battle.control(battle::roles::kMenuButton));
        ASSERT_TRUE(menu.visible());
    }
    EXPECT_EQ(program.random().clockSeedings(), 1);
}
