// Number text, random numbers, message boxes and the end of the program.

#include "core_fixture.h"

#include "forms_runtime/errors.h"
#include "forms_runtime/numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

TEST(NumberText, WholeNumbersHaveNoBlankNoPointAndADirectMinus)
{
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero compares equal to 0 and is written "0", since a caption must not read "-0".
    // 1e14 is written out in all its fifteen digits, with no exponent, and a fraction keeps the 0
    // before its point.
    const Case cases[] = {{460, "460"}, {-20, "-20"}, {0, "0"}, {-0.0, "0"}, {500, "500"},
                          {1e14, "100000000000000"}, {0.5, "0.5"}, {-2.25, "-2.25"}};
    for (const Case& c : cases) EXPECT_EQ(forms::numberToText(c.value), c.text) << c.value;
}

TEST(NumberText, CaptionsReadAsNumbers)
{
    EXPECT_EQ(forms::textToNumber("460"), 460);
    EXPECT_EQ(forms::textToNumber("-20"), -20);
    EXPECT_EQ(forms::textToNumber(" 35 "), 35);
    EXPECT_EQ(forms::textToNumber("+7"), 7);
    EXPECT_EQ(forms::textToNumber("2.5"), 2.5);
    // Each text must fail in both calls: textToNumber throws, parseNumber returns an empty
    // optional. A good start is not enough ("12abc", "1 2"), and neither are the words and hex
    // forms that C's strtod would take.
    for (const char* bad : {"", " ", "abc", "12abc", "inf", "nan", "-", "1 2", "+-5", "--5", "0x10", "1e999"}) {
        EXPECT_THROW(forms::textToNumber(bad), forms::RuntimeError) << '"' << bad << '"';
        // The scenario runner reads its numbers with the same parser.
        EXPECT_FALSE(forms::parseNumber(bad).has_value()) << '"' << bad << '"';
    }
}

// The edges of what a caption may hold, read by every build alike (the browser's library reads
// numbers differently from the desktop's): a point at either end, exponents, hex and a comma,
// and values at and past a double's range, where too small to be anything but 0 is no number.
TEST(NumberText, EdgesOfTheNumberGrammarAndOfADoublesRange)
{
    struct Case {
        const char* text;
        // Empty where the text must be refused, which keeps a refusal apart from a valid 0.
        std::optional<double> value;
    };
    // The smallest positive double is about 4.94e-324, so half of it is about 2.47e-324.
    // "2.5e-324" lies above that half and rounds up to the smallest double, while "2.4e-324" would
    // round to 0 and is refused. "0e-400" is accepted because its digits are themselves zero. At
    // the top, "1.7976931348623159e308" lies nearer to the next step past the largest double than
    // to the largest itself, so it counts as overflow.
    const Case cases[] = {
        {"1.", 1},
        {".5", 0.5},
        {"+.5", 0.5},
        {"007", 7},
        {"000.000", 0},
        {"\t7\t", 7},
        {"1e5", 1e5},
        {"1E+5", 1e5},
        {"1e-5", 1e-5},
        {"1.e1", 10},
        {"5e-0", 5},
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0},  // the nearest double, ties to even
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"2.5e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-320", 1e-320},
        {"0e-400", 0},
        {"0.0e999", 0},
        {".", std::nullopt},
        {".e1", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.5e", std::nullopt},
        {"1e5.5", std::nullopt},
        {"1p3", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", std::nullopt},
        {"- 5", std::nullopt},
        {"infinity", std::nullopt},
        {"1e309", std::nullopt},
        {"1.7976931348623159e308", std::nullopt},
        {"-1e309", std::nullopt},
        {"1e-400", std::nullopt},
        {"2.4e-324", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<double> read = forms::parseNumber(c.text);
        // Once both sides agree on having a value, a filled read means c.value is filled too, so
        // both can be dereferenced below.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (read) {
            EXPECT_EQ(*read, *c.value) << '"' << c.text << '"';
        }
    }
    // -0.0 == 0.0 holds, so an equality check would pass even if the sign were lost; only the sign
    // bit shows it.
    EXPECT_TRUE(std::signbit(*forms::parseNumber("-0")));
    EXPECT_EQ(forms::parseNumber("-2.5e-3"), -0.0025);
}

TEST(RandomNumbers, NeverReachOne)
{
    // The largest bits a generator can give must still land below 1.
    EXPECT_LT(forms::Random::fromBits(std::numeric_limits<std::uint32_t>::max()), 1.0f);
    EXPECT_EQ(forms::Random::fromBits(0), 0.0f);
    // The product is rounded to a float, so a draw just below 1 could still round up to 3.0 and
    // give a fourth outcome; the largest draw must give 2.
    EXPECT_EQ(std::floor(forms::Random::fromBits(std::numeric_limits<std::uint32_t>::max()) * 3.0f), 2.0f);

    forms::Random random;
    random.seedFromClock(12345);
    int draws[3] = {0, 0, 0};
    for (int i = 0; i < 300000; ++i) {
        float r = random.next();
        // These must be ASSERTs: a draw outside the range would index past the ends of draws on
        // the next line.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        draws[static_cast<int>(std::floor(r * 3))]++;
    }
    // 300000 draws over three outcomes give 100000 each, with a standard deviation of about 258,
    // so 2000 leaves ample room for chance.
    for (int count : draws) EXPECT_NEAR(count, 100000, 2000);  // the draw is fair
}

TEST(RandomNumbers, QueuedNumbersComeFirstAndAPinnedSeedSurvivesClockSeeding)
{
    forms::Random a, b;
    a.queue(0.25f);
    a.queue(0.75f);
    EXPECT_EQ(a.next(), 0.25f);
    EXPECT_EQ(a.next(), 0.75f);

    // The queue is empty by now, so next() draws from the generator. The clock seeding after the
    // pin is counted but must not change the sequence: a still matches b, which was pinned alike
    // and never seeded from the clock.
    a.pin(42);
    a.seedFromClock(999);
    b.pin(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
    EXPECT_EQ(a.clockSeedings(), 1);
}

// The controls stand apart in one row, so a click at (50, 50) lands on Quit and one at (250, 50)
// on Broken.
constexpr ControlDesign kEnding[] = {
    {.name = "Quit", .kind = ControlKind::CommandButton, .width = 100, .height = 100},
    {.name = "Broken", .kind = ControlKind::CommandButton, .left = 200, .width = 100, .height = 100},
    {.name = "Status", .kind = ControlKind::Label, .left = 400, .width = 100, .height = 100},
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 25},
};
constexpr forms::FormDesign kEndingForm = {.name = "End", .clientWidth = 1000, .clientHeight = 1000,
                                           .controls = kEnding};

class Ending : public testing_forms::ProgramFixture {
protected:
    void SetUp() override
    {
        form = &show(kEndingForm);
        status = &form->label("Status");
        form->onClick("Quit", [this] {
            program.messageBox("bye");
            program.endAndUnwind();
            status->setCaption("after the end");  // must never run
        });
        // textToNumber throws on "x" before setCaption is reached, so Status stays empty.
        form->onClick("Broken", [this] { status->setCaption(forms::numberToText(forms::textToNumber("x"))); });
        form->onTimer("Timer1", [this] { status->setCaption("ticked"); });
    }
    forms::Form* form = nullptr;
    forms::Label* status = nullptr;
};

TEST_F(Ending, NothingRunsAfterTheEnd)
{
    // A timer is left running so that the end has something to stop: by 1000 an interval of 25
    // would have come due many times and written "ticked".
    form->timer("Timer1").setEnabled(true);
    clickAt(*form, 50, 50);
    EXPECT_TRUE(program.ended());
    EXPECT_TRUE(host.ended());
    EXPECT_EQ(status->caption(), "");
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].caption, kCaption);
    // An end the program asks for is not a failure; only the runtime error in the next test sets
    // failed().
    EXPECT_FALSE(program.failed());

    program.advanceTo(1000);
    clickAt(*form, 250, 50);
    EXPECT_EQ(status->caption(), "");
    EXPECT_EQ(program.nextTimerDue(), std::nullopt);
}

TEST_F(Ending, ARuntimeErrorIsReportedAndEndsTheProgram)
{
    clickAt(*form, 250, 50);
    EXPECT_TRUE(program.ended());
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_TRUE(host.messages()[0].text.starts_with("Ошибка выполнения"));
    EXPECT_EQ(host.messages()[0].caption, kCaption);
    EXPECT_EQ(status->caption(), "");
    EXPECT_TRUE(program.failed());
}

TEST_F(Ending, ShowingAFormCreatesItOnceAndRunsItsLoadFirst)
{
    // Static, so the lambdas below can use it without capturing it. It outlives one run of the
    // test, hence the reset to 0.
    static int loads;
    loads = 0;
    static const forms::FormDesign second = {.name = "Second", .clientWidth = 100, .clientHeight = 100};
    program.addForm({&second, [](forms::Form& f) {
                         f.onLoad([&f] {
                             ++loads;
                             EXPECT_FALSE(f.visible());
                         });
                     }});
    EXPECT_EQ(program.findForm("Second"), nullptr);
    // Hiding a form that was never shown must not create it; the first showing does that and runs
    // the load while the form is still invisible.
    program.setFormVisible("Second", false);
    EXPECT_EQ(program.findForm("Second"), nullptr);
    program.setFormVisible("Second", true);
    program.setFormVisible("Second", false);
    program.setFormVisible("Second", true);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(program.findForm("Second")->visible());
}

}  // namespace
