// Timers tick one at a time, in time order, never inside a message box.

#include "core_fixture.h"

#include "forms_runtime/errors.h"

#include <string>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// Simulated time is moved by advanceTo, and tick handlers write to a log or raise a counter that
// the tests compare. Two timers share an interval to force ties, and a third is slower. The
// message box tests build their own program, because its host, which moves time while the box is
// open, has to be passed to the constructor.
constexpr ControlDesign kTimers[] = {
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 25},
    {.name = "Timer2", .kind = ControlKind::Timer, .interval = 25},
    {.name = "Slow", .kind = ControlKind::Timer, .interval = 100},
    {.name = "Button", .kind = ControlKind::CommandButton, .width = 100, .height = 100},
};
constexpr forms::FormDesign kTimerForm = {.name = "Timers", .clientWidth = 1000, .clientHeight = 1000,
                                          .controls = kTimers};

class Timers : public testing_forms::ProgramFixture {
protected:
    void SetUp() override
    {
        form = &show(kTimerForm);
        // The name is captured by value: it points to a string literal, which outlives the loop.
        // Timer1 ticking at 25 logs Timer1@25.
        for (const char* name : {"Timer1", "Timer2", "Slow"})
            form->onTimer(name, [this, name] { log.push_back(std::string(name) + "@" + std::to_string(int(program.now()))); });
    }
    forms::Timer& timer(const char* name) { return form->timer(name); }
    forms::Form* form = nullptr;
    std::vector<std::string> log;
};

TEST_F(Timers, TickEveryIntervalInTimeOrderAndByNumberWhenDueTogether)
{
    // Enabled in reverse, so that the expected order at a shared time cannot come from the order
    // of enabling.
    timer("Slow").setEnabled(true);
    timer("Timer2").setEnabled(true);
    timer("Timer1").setEnabled(true);
    program.advanceTo(100);
    EXPECT_EQ(log, (std::vector<std::string>{"Timer1@25", "Timer2@25", "Timer1@50", "Timer2@50", "Timer1@75",
                                             "Timer2@75", "Timer1@100", "Timer2@100", "Slow@100"}));
}

TEST_F(Timers, FirstTickComesOneIntervalAfterEnabling)
{
    program.advanceTo(10);
    timer("Timer1").setEnabled(true);
    // Enabled at 10 with an interval of 25, the timer is due at 35, so 34 is still too early.
    program.advanceTo(34);
    EXPECT_TRUE(log.empty());
    program.advanceTo(35);
    EXPECT_EQ(log, std::vector<std::string>{"Timer1@35"});
}

TEST_F(Timers, EnablingARunningTimerKeepsItsRhythm)
{
    timer("Timer1").setEnabled(true);
    program.advanceTo(40);
    // A restart here would move the next tick to 40 + 25 = 65; the running timer must still tick
    // at 50.
    timer("Timer1").setEnabled(true);
    program.advanceTo(50);
    EXPECT_EQ(log, (std::vector<std::string>{"Timer1@25", "Timer1@50"}));
}

TEST_F(Timers, ATimerDisabledByAnotherTickDoesNotTick)
{
    // Replaces the handler from SetUp. Both timers are due at 25 and Timer1 goes first, so Timer2
    // must not tick merely because it was due when the advance began.
    form->onTimer("Timer1", [this] {
        log.push_back("Timer1");
        timer("Timer2").setEnabled(false);
    });
    timer("Timer1").setEnabled(true);
    timer("Timer2").setEnabled(true);
    program.advanceTo(25);
    EXPECT_EQ(log, std::vector<std::string>{"Timer1"});
    EXPECT_FALSE(timer("Timer2").enabled());
}

TEST_F(Timers, NoTickRunsWhileAMessageBoxIsOpen)
{
    // A host whose message box runs the clock, as a real nested event loop would.
    struct ClockInBox : forms::HeadlessHost {
        forms::Program* program = nullptr;
        void showMessage(std::string_view caption, std::string_view text) override
        {
            HeadlessHost::showMessage(caption, text);
            // Asks for 40 intervals of Timer1 while the box is still open, since messageBox has
            // not yet returned.
            program->advanceTo(program->now() + 1000, true);
        }
    } boxHost;
    forms::Program boxed(boxHost);
    boxHost.program = &boxed;
    boxed.addForm({&kTimerForm, nullptr});
    boxed.setFormVisible("Timers", true);
    forms::Form& f = *boxed.findForm("Timers");
    int ticks = 0;
    f.onTimer("Timer1", [&] { ++ticks; });
    f.onClick("Button", [&] { boxed.messageBox("wait"); });
    f.timer("Timer1").setEnabled(true);
    boxed.click(f.control("Button"));
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(boxed.modal());
    // Timer1 is still enabled, so it ticks again once the box has closed.
    boxed.advanceTo(25);
    EXPECT_EQ(ticks, 1);

    // The runtime's own error report is a message box too.
    f.onClick("Button", [] { throw forms::RuntimeError("broken"); });
    boxed.click(f.control("Button"));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(boxed.ended());
}

TEST_F(Timers, ATimerEnabledAfterAMessageBoxWaitsItsWholeIntervalFromTheBoxClosing)
{
    // A host whose clock runs by itself: the player keeps the box open for two seconds.
    struct SlowReader : forms::HeadlessHost {
        double clock = 0;
        void showMessage(std::string_view caption, std::string_view text) override
        {
            HeadlessHost::showMessage(caption, text);
            clock += 2000;
        }
        // Lets the program learn how late it is when the box closes, without a call to advanceTo.
        std::optional<double> clockNow() override { return clock; }
    } readerHost;
    forms::Program reading(readerHost);
    reading.addForm({&kTimerForm, nullptr});
    reading.setFormVisible("Timers", true);
    forms::Form& f = *reading.findForm("Timers");
    int ticks = 0;
    f.onTimer("Timer1", [&] { ++ticks; });
    f.onClick("Button", [&] {
        reading.messageBox("read me");
        f.timer("Timer1").setEnabled(true);
    });
    reading.click(f.control("Button"));
    // The box closes at 2000, so the timer is due at 2000 + 25 = 2025. Counted from the click at
    // 0, it would already have ticked here.
    reading.advanceTo(2024, true);
    EXPECT_EQ(ticks, 0);
    reading.advanceTo(2025, true);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, CatchingUpTicksOnceInsteadOfReplayingMissedTicks)
{
    timer("Timer1").setEnabled(true);
    // Forty intervals fit in 1000, but with true as the second argument they collapse into one
    // tick that sees the final time.
    program.advanceTo(1000, true);
    EXPECT_EQ(log, std::vector<std::string>{"Timer1@1000"});
    program.advanceTo(1025, true);
    EXPECT_EQ(log.back(), "Timer1@1025");
    EXPECT_EQ(program.nextTimerDue(), 1050.0);
}

TEST_F(Timers, WithoutAnEnabledTimerNothingIsDue)
{
    EXPECT_EQ(program.nextTimerDue(), std::nullopt);
    timer("Slow").setEnabled(true);
    EXPECT_EQ(program.nextTimerDue(), 100.0);
    timer("Slow").setEnabled(false);
    EXPECT_EQ(program.nextTimerDue(), std::nullopt);
}

}  // namespace
