// The news a screen reader is told: at once on a shown screen, once on a hidden one's return,
// and again on the next screen when its screen was left before it could be heard.

#include "core_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

constexpr ControlDesign kCounter[] = {{.name = "Count", .kind = ControlKind::Label, .caption = "0"}};
constexpr forms::FormDesign kHere = {.name = "Here", .clientWidth = 1000, .clientHeight = 1000, .controls = kCounter};
constexpr forms::FormDesign kThere = {.name = "There", .clientWidth = 1000, .clientHeight = 1000};

class News : public testing_forms::ProgramFixture {
protected:
    News() : here(show(kHere)), count(here.label("Count")) { program.addForm({&kThere, nullptr}); }
    // Each step is one event from the host, as a key or a tick is.
    void step(const std::function<void()>& event) { program.dispatch(event); }
    void go(forms::Form& from, std::string_view to) { step([&] { from.switchTo(to); }); }
    forms::Form& there() { return *program.findForm("There"); }
    std::vector<std::string> said() const { return host.announcements(); }

    forms::Form& here;
    forms::Label& count;
};

TEST_F(News, NewsOfAHiddenScreenWaitsForItAndIsWordedWhenSaid)
{
    go(here, "There");
    step([&] { program.announce(here, [&] { return "count " + count.caption(); }); });
    step([&] { count.setCaption("7"); });
    EXPECT_TRUE(said().empty());
    go(there(), "Here");
    EXPECT_EQ(said(), std::vector<std::string>{"count 7"});
    // Told once: the next return says nothing.
    go(here, "There");
    go(there(), "Here");
    EXPECT_EQ(said().size(), 1u);
}

TEST_F(News, NewsLeftWithinAMomentGoesAlongUnlessHeardOrNoLongerTrue)
{
    step([&] { program.announce(here, "quick"); });
    program.advanceTo(forms::News::kMomentToHearMs - 1);
    go(here, "There");
    EXPECT_EQ(said(), (std::vector<std::string>{"quick", "quick"}));

    go(there(), "Here");
    step([&] { program.announce(here, "heard"); });
    program.advanceTo(program.now() + forms::News::kMomentToHearMs);
    go(here, "There");
    go(there(), "Here");
    step([&] { program.announce(here, "changed"); });
    step([&] { count.setCaption("1"); });
    go(here, "There");
    // The changes of the very event that leaves come with the leaving, and do not count.
    go(there(), "Here");
    step([&] { program.announce(here, "left"); });
    step([&] {
        count.setCaption("2");
        here.switchTo("There");
    });
    EXPECT_EQ(said(), (std::vector<std::string>{"quick", "quick", "heard", "changed", "left", "left"}));
}

}  // namespace
