// The battle seeds the random generator once, when it is first shown, and never again.

#include "app/screens.h"
#include "forms_runtime/headless/headless_host.h"
#include "forms_runtime/program.h"

#include <gtest/gtest.h>

TEST(BattleLoad, SeedsTheGeneratorOnceOnItsFirstShowing)
{
    forms::HeadlessHost host;
    forms::Program program(host, app::kMessageCaption);
    host.attach(program);
    app::registerScreens(program);
    program.start(app::kFirstScreen);
    EXPECT_EQ(program.randomSource().clockSeedings(), 0);  // nothing is drawn before the battle

    forms::Form& menu = *program.findForm("Form1");
    for (int visit = 0; visit < 3; ++visit) {
        program.click(menu.control("Command3"));
        ASSERT_TRUE(program.findForm("Form3")->visible());
        program.click(program.findForm("Form3")->control("Command6"));
        ASSERT_TRUE(menu.visible());
    }
    EXPECT_EQ(program.randomSource().clockSeedings(), 1);
}
