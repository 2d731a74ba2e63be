// Which control takes the mouse, and how clicks, drags and drops come out of it.

#include "core_fixture.h"

#include "forms_runtime/errors.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using testing_forms::ProgramFixture;

// Overlapping controls at (100..1100, 100..1100), listed topmost first, with a button
// listed last and a frame whose inner label sits at the same place on the form.
constexpr ControlDesign kStack[] = {
    {.name = "LineOnTop", .kind = ControlKind::Line, .x1 = 0, .y1 = 0, .x2 = 3000, .y2 = 3000, .borderWidth = 8},
    {.name = "ShapeOnTop", .kind = ControlKind::Shape, .left = 100, .top = 100, .width = 1000, .height = 1000},
    {.name = "Upper", .kind = ControlKind::Label, .left = 100, .top = 100, .width = 500, .height = 500},
    {.name = "Lower", .kind = ControlKind::Image, .left = 100, .top = 100, .width = 1000, .height = 1000},
    {.name = "Box", .kind = ControlKind::Frame, .left = 2000, .top = 2000, .width = 1000, .height = 1000},
    {.name = "Inner", .kind = ControlKind::Label, .left = 100, .top = 100, .width = 200, .height = 200,
     .container = "Box"},
    {.name = "Button", .kind = ControlKind::CommandButton, .left = 900, .top = 900, .width = 400, .height = 400},
};
// The client area reaches past every control's box, so a point such as (3500, 3500) is bare form
// and has no control to take the mouse.
constexpr forms::FormDesign kStackForm = {.name = "Stack", .clientWidth = 4000, .clientHeight = 4000,
                                          .controls = kStack};

// Adds nothing to the fixture; it only gives these tests their own suite name.
class HitTest : public ProgramFixture {};

// Asks the form directly which control is at a point, with no press involved, so a failure here
// lies in the stacking and not in the click or drag handling built on it.
TEST_F(HitTest, StackingDecidesWhoTakesTheMouse)
{
    forms::Form& form = show(kStackForm);
    struct Case {
        float x, y;
        const char* taker;  // nullptr: the form itself
    };
    // Each point sits where a wrong rule would give another answer. At (200, 590) Upper still
    // counts, since it runs to 100 + 500 = 600. At (2150, 2150) Inner counts because its box
    // starts at 2000 + 100 = 2100 on the form. At (1000, 1000) both Lower, which ends at 1100, and
    // Button, which starts at 900, cover the point.
    const Case cases[] = {
        {200, 200, "Upper"},     // the earlier of two overlapping controls lies above
        {200, 590, "Upper"},     // lines and shapes let the mouse through
        {800, 800, "Lower"},     // outside Upper, inside Lower
        {1000, 1000, "Button"},  // buttons lie above everything else, whatever their place in the list
        {2150, 2150, "Inner"},   // a frame's controls are placed from its corner
        {2800, 2800, "Box"},     // the frame takes what its controls do not
        {1099, 1099, "Button"},
        {1100, 800, nullptr},    // boxes end before left + width
        {3500, 3500, nullptr},
    };
    for (const Case& c : cases) {
        forms::Control* taker = form.controlAt(c.x, c.y);
        // A null taker is turned into the word "form" on both sides, so the two compare as text
        // and a failure prints names instead of pointers.
        EXPECT_EQ(taker ? taker->name() : std::string("form"), c.taker ? c.taker : "form") << c.x << ", " << c.y;
    }
}

// Hides controls one after another without showing them again, so each check relies on the hiding
// done before it.
TEST_F(HitTest, HiddenControlsAndTheContentsOfHiddenFramesTakeNoMouse)
{
    forms::Form& form = show(kStackForm);
    form.control("Upper").setVisible(false);
    EXPECT_EQ(form.controlAt(200, 200)->name(), "Lower");
    form.control("Button").setVisible(false);
    // Lower covers 100 to 1100 both ways, so it is what remains at this point once Button is gone.
    EXPECT_EQ(form.controlAt(1000, 1000)->name(), "Lower");
    form.control("Box").setVisible(false);
    // Only Box and its Inner cover this point among the controls that take the mouse, so hiding
    // the frame alone must leave the bare form.
    EXPECT_EQ(form.controlAt(2150, 2150), nullptr);
    // shown() takes the hidden container into account while visible() is the control's own flag.
    // The two must stay apart, or showing the frame again could not bring back its contents as
    // they were.
    EXPECT_FALSE(form.control("Inner").shown());
    EXPECT_TRUE(form.control("Inner").visible());  // it keeps its own Visible
}

constexpr ControlDesign kDragDrop[] = {
    {.name = "Source", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 300, .height = 300,
     .dragMode = 1, .tag = "7"},
    {.name = "Fixed", .kind = ControlKind::Image, .left = 0, .top = 1000, .width = 300, .height = 300},
    {.name = "Target", .kind = ControlKind::Image, .left = 1000, .top = 0, .width = 300, .height = 300},
    {.name = "Cover", .kind = ControlKind::Label, .left = 1000, .top = 1000, .width = 300, .height = 300},
    {.name = "Covered", .kind = ControlKind::Image, .left = 1000, .top = 1000, .width = 300, .height = 300},
};
// Leaves (2500, 2500) free of controls, which the tests use as the place where a drop or a click
// finds nothing.
constexpr forms::FormDesign kDragForm = {.name = "Drag", .clientWidth = 3000, .clientHeight = 3000,
                                         .controls = kDragDrop};

// Drops and clicks go into one log in the order they happen. Comparing the whole log therefore
// also proves that nothing else was delivered.
class DragAndDrop : public ProgramFixture {
protected:
    void SetUp() override
    {
        form = &show(kDragForm);
        // Fixed has a drop handler although no test expects a drop on it, so a stray one would
        // show up in the log. Cover is left out on purpose: it must swallow a drop meant for
        // Covered beneath it.
        for (const char* name : {"Target", "Covered", "Fixed"})
            form->onDragDrop(name, [this, name](forms::Control& source) {
                // An entry reads target, source, tag, as in "Target<-Source:7"; a source with no
                // tag ends at the colon.
                drops.push_back(std::string(name) + "<-" + source.name() + ":" + std::string(source.tag()));
            });
        form->onClick("Cover", [this] { drops.push_back("click Cover"); });
    }
    forms::Form* form = nullptr;
    std::vector<std::string> drops;
};

TEST_F(DragAndDrop, ReleaseOverATargetDeliversTheSourceAndNothingMoves)
{
    program.press(*form, 150, 150);
    EXPECT_NE(program.held(), nullptr);
    program.move(*form, 600, 150);
    // The last move stopped at (600, 150), outside Target, so the drop must be decided by where
    // the release happens and not by the last move.
    program.release(*form, 1100, 100);
    EXPECT_EQ(drops, std::vector<std::string>{"Target<-Source:7"});
    EXPECT_EQ(program.held(), nullptr);
    // Dragging carries only the idea of the source; the picture itself keeps its place, and a
    // handler has to move anything that should move.
    EXPECT_EQ(form->control("Source").left(), 0);
}

TEST_F(DragAndDrop, TheTopmostControlUnderTheReleaseGetsTheDrop)
{
    // Cover lies above Covered and has no drop handler: the drop is lost, and it is no click.
    dragFromTo(*form, 150, 150, 1100, 1100);
    EXPECT_TRUE(drops.empty());
    // With Cover hidden the same drag reaches Covered, which shows that the first drop was lost to
    // stacking and not to a missing handler.
    form->control("Cover").setVisible(false);
    dragFromTo(*form, 150, 150, 1100, 1100);
    EXPECT_EQ(drops, std::vector<std::string>{"Covered<-Source:7"});
}

TEST_F(DragAndDrop, ReleaseElsewhereOrOnAHiddenTargetDoesNothing)
{
    dragFromTo(*form, 150, 150, 2500, 2500);
    // Target has a handler and lies under the release, so only its being hidden can stop this
    // drop.
    form->control("Target").setVisible(false);
    dragFromTo(*form, 150, 150, 1100, 100);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(program.held(), nullptr);
}

TEST_F(DragAndDrop, OnlyDragModeOneStartsADrag)
{
    dragFromTo(*form, 150, 1150, 1100, 100);  // Fixed has DragMode 0
    EXPECT_TRUE(drops.empty());
    // Swapping the two modes at run time shows that the current value counts and not the one in
    // the design: Source stops dragging and Fixed starts.
    form->image("Source").setDragMode(0);
    dragFromTo(*form, 150, 150, 1100, 100);
    EXPECT_TRUE(drops.empty());
    form->image("Fixed").setDragMode(1);
    dragFromTo(*form, 150, 1150, 1100, 100);
    EXPECT_EQ(drops, std::vector<std::string>{"Target<-Fixed:"});
}

TEST_F(DragAndDrop, HiddenPicturesCannotBeDraggedAndHidingOneEndsItsDrag)
{
    form->control("Source").setVisible(false);
    program.press(*form, 150, 150);
    EXPECT_EQ(program.held(), nullptr);
    // Completes the first press so that the second half begins with no button down.
    program.release(*form, 150, 150);

    form->control("Source").setVisible(true);
    program.press(*form, 150, 150);
    // Hiding the source while it is held must drop the hold at once, without waiting for the
    // release that follows.
    form->control("Source").setVisible(false);
    EXPECT_EQ(program.held(), nullptr);
    program.release(*form, 1100, 100);
    EXPECT_TRUE(drops.empty());
}

// Three attempts, one click: a full click on Cover, then a press on Cover released on the bare
// form, then the reverse. Only the first may reach the log.
TEST_F(DragAndDrop, AClickNeedsPressAndReleaseOnTheSameControl)
{
    clickAt(*form, 1100, 1100);
    program.press(*form, 1100, 1100);
    program.release(*form, 2500, 2500);
    program.press(*form, 2500, 2500);
    program.release(*form, 1100, 1100);
    EXPECT_EQ(drops, std::vector<std::string>{"click Cover"});
}

TEST_F(DragAndDrop, AHiddenFormTakesNoInput)
{
    // The input goes straight to the program, with no window to filter it, so the runtime itself
    // has to refuse it for a hidden form.
    program.setFormVisible("Drag", false);
    clickAt(*form, 1100, 1100);
    dragFromTo(*form, 150, 150, 1100, 100);
    EXPECT_TRUE(drops.empty());
}

// A drag lives only while its release can still mean a drop.
constexpr ControlDesign kDragLife[] = {
    {.name = "Help", .kind = ControlKind::CommandButton, .left = 2000, .top = 0, .width = 500, .height = 300},
    {.name = "Broken", .kind = ControlKind::CommandButton, .left = 2000, .top = 400, .width = 500, .height = 300},
    {.name = "Leave", .kind = ControlKind::CommandButton, .left = 2000, .top = 800, .width = 500, .height = 300},
    {.name = "Count", .kind = ControlKind::CommandButton, .left = 2000, .top = 1200, .width = 500, .height = 300},
    {.name = "Tray", .kind = ControlKind::Frame, .left = 0, .top = 0, .width = 800, .height = 800},
    {.name = "Source", .kind = ControlKind::Image, .left = 100, .top = 100, .width = 300, .height = 300,
     .container = "Tray", .dragMode = 1},
    {.name = "Other", .kind = ControlKind::Image, .left = 0, .top = 2000, .width = 300, .height = 300, .dragMode = 1},
    {.name = "Target", .kind = ControlKind::Image, .left = 1000, .top = 0, .width = 300, .height = 300},
};
// Source is placed from the corner of Tray, which is at (0, 0), so on the form it covers 100 to
// 400 both ways.
constexpr forms::FormDesign kDragLifeForm = {.name = "Life", .clientWidth = 3000, .clientHeight = 3000,
                                             .controls = kDragLife};
// A second form with nothing to do on it, needed so that another form can be shown and hidden
// while a drag is held.
constexpr ControlDesign kElsewhere[] = {{.name = "Nothing", .kind = ControlKind::Label}};
constexpr forms::FormDesign kElsewhereForm = {.name = "Elsewhere", .clientWidth = 1000, .clientHeight = 1000,
                                              .controls = kElsewhere};

// Its buttons are run through program.click while the pointer holds Source, so a handler can hide
// forms, open a message box or throw in the middle of a drag.
class DragLife : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Added before any test runs, because the Leave handler and the cases look this form up by
        // name.
        program.addForm({&kElsewhereForm, nullptr});
        form = &show(kDragLifeForm);
        form->onDragDrop("Target", [this](forms::Control& source) { drops.push_back(source.name()); });
        form->onClick("Help", [this] { program.messageBox("help"); });
        form->onClick("Broken", [] { throw forms::RuntimeError("broken"); });
        form->onClick("Leave", [this] {
            program.setFormVisible("Life", false);
            program.setFormVisible("Elsewhere", true);
        });
        form->onClick("Count", [this] { ++counted; });
    }

    // The press lands in the middle of Source, and the release below needs no move before it. A
    // test can put any event between the two.
    void pressSource() { program.press(*form, 250, 250); }
    void releaseOverTarget() { program.release(*form, 1100, 100); }

    forms::Form* form = nullptr;
    std::vector<std::string> drops;
    int counted = 0;
};

// Each case starts a drag, lets one event happen and checks that both the hold and the outline are
// gone before any release arrives.
TEST_F(DragLife, EveryEventThatTakesTheDropAwayEndsTheDragAndItsOutline)
{
    struct Case {
        const char* what;
        std::function<void()> event;
    };
    const Case cases[] = {
        {"the source hidden", [this] { form->control("Source").setVisible(false); }},
        {"the source's frame hidden", [this] { form->control("Tray").setVisible(false); }},
        {"the source made undraggable", [this] { form->image("Source").setDragMode(0); }},
        {"a message box from the keyboard", [this] { program.click(form->control("Help")); }},
        {"its form hidden by a button", [this] { program.click(form->control("Leave")); }},
        {"its form hidden outside a handler", [this] { program.setFormVisible("Life", false); }},
        {"the mouse grab lost", [this] { program.mouseGrabLost(*form); }},
        {"a move with no button held", [this] { program.hover(*form, 1100, 100); }},
        {"a press elsewhere while held", [this] { program.press(*form, 2900, 2900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one form and each leaves it changed, so everything an earlier case may
        // have hidden or switched off is put back first.
        for (const char* name : {"Source", "Tray"}) form->control(name).setVisible(true);
        form->image("Source").setDragMode(1);
        program.setFormVisible("Elsewhere", false);
        program.setFormVisible("Life", true);
        drops.clear();

        pressSource();
        // Without a live drag and a visible outline the checks after the event would pass for
        // nothing, so the test stops here if either is absent.
        ASSERT_NE(program.held(), nullptr);
        ASSERT_TRUE(host.outlineShown());
        c.event();
        EXPECT_EQ(program.held(), nullptr);
        EXPECT_FALSE(host.outlineShown());
        // Everything is restored before the release. Otherwise a hidden form or source could be
        // what blocks the drop, and a drag that was merely suspended would go unnoticed.
        for (const char* name : {"Source", "Tray"}) form->control(name).setVisible(true);
        form->image("Source").setDragMode(1);
        program.setFormVisible("Elsewhere", false);
        program.setFormVisible("Life", true);
        releaseOverTarget();
        EXPECT_TRUE(drops.empty());
    }
}

TEST_F(DragLife, TheRuntimesErrorReportEndsTheDrag)
{
    pressSource();
    // The handler throws while Source is held. The runtime must catch the error, report it in a
    // message box and end the program, taking the drag with it.
    program.click(form->control("Broken"));
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(program.held(), nullptr);
    EXPECT_FALSE(host.outlineShown());
    // Stops the test when the count is wrong, since the next line reads the first message.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "Ошибка выполнения: broken");
}

// The counterpart of the cases above: similar events that concern another control or another form,
// all during one drag, which must survive them and still deliver its drop.
TEST_F(DragLife, WhatLeavesTheDropPossibleLeavesTheDragHeld)
{
    pressSource();
    program.move(*form, 600, 600);               // a move with the button held
    program.click(form->control("Count"));       // a button from the keyboard runs its Click
    form->image("Source").setDragMode(1);        // the gate set open again
    form->control("Other").setVisible(false);    // another picture hidden
    form->image("Other").setDragMode(0);         // another picture's gate shut
    program.setFormVisible("Elsewhere", true);   // another form shown and hidden, and its
    program.setFormVisible("Elsewhere", false);  // window giving up the mouse late
    program.mouseGrabLost(*program.findForm("Elsewhere"));
    // Proves that the button's handler really ran during the drag, so the hold was not kept merely
    // because the click was ignored.
    EXPECT_EQ(counted, 1);
    EXPECT_NE(program.held(), nullptr);
    EXPECT_TRUE(host.outlineShown());
    releaseOverTarget();
    EXPECT_EQ(drops, std::vector<std::string>{"Source"});
}

TEST_F(DragLife, APressAfterALostReleaseStartsAfresh)
{
    // The release of the first drag never came; the press on another picture drags that one.
    pressSource();
    program.press(*form, 150, 2150);
    // Compares addresses, so the hold must have passed to Other itself; that it is not null would
    // also be true of the stale Source.
    EXPECT_EQ(program.held(), &form->image("Other"));
    releaseOverTarget();
    EXPECT_EQ(drops, std::vector<std::string>{"Other"});
    // A move with no button held also forgets a pressed button: no click on a later release.
    program.press(*form, 2100, 1300);
    // The pointer stays over Count the whole time, so only the report that no button is held can
    // cancel the click.
    program.hover(*form, 2100, 1300);
    program.release(*form, 2100, 1300);
    EXPECT_EQ(counted, 0);
}

// Wiring is checked at once: a handler can never be wired to nothing.
TEST(Design, WiringChecksNamesAndClasses)
{
    // The form is built directly and never shown, since these checks belong to the wiring calls
    // themselves and need no running program.
    forms::HeadlessHost host;
    forms::Program program(host);
    forms::Form form(program, kDragForm);
    EXPECT_THROW(form.onClick("Nothing", [] {}), forms::DesignError);
    EXPECT_THROW(form.onClick("Source", [] {}), forms::DesignError);  // an Image has no Click
    EXPECT_THROW(form.onTimer("Target", [] {}), forms::DesignError);
    // Asking for a control as the wrong class is refused in the same way as a wrong name: Target
    // exists but is an Image.
    EXPECT_THROW(form.label("Target"), forms::DesignError);
    EXPECT_NO_THROW(form.onClick("Cover", [] {}));
}

// Each design breaks one rule only, so a refusal can be traced to that rule.
TEST(Design, ABrokenDesignIsRefusedWhenTheFormIsBuilt)
{
    constexpr ControlDesign twice[] = {{.name = "A"}, {.name = "A"}};
    constexpr ControlDesign orphan[] = {{.name = "A", .container = "NoFrame"}};
    // Here the container does exist, unlike in the case before, but it is no Frame.
    constexpr ControlDesign notAFrame[] = {{.name = "L"}, {.name = "A", .container = "L"}};
    constexpr ControlDesign badTimer[] = {{.name = "T", .kind = ControlKind::Timer}};
    constexpr ControlDesign single[] = {{.name = "L"}};
    // The stored picture has the same name as the control L. The control list is valid by itself,
    // so the shared name is the only reason to refuse the design.
    constexpr forms::StoredPicture clash[] = {{"L", "x.jpg"}};
    constexpr ControlDesign passesToNothing[] = {{.name = "L", .passesFocusTo = "Nothing"}};
    const forms::FormDesign designs[] = {
        {.name = "F", .controls = twice},
        {.name = "F", .controls = orphan},
        {.name = "F", .controls = notAFrame},
        {.name = "F", .controls = badTimer},
        {.name = "F", .controls = single, .pictureStore = clash},
        {.name = "F", .controls = passesToNothing},
    };
    forms::HeadlessHost host;
    forms::Program program(host);
    // The constructor must throw, so no half-built form is left to use. A design wrongly accepted
    // is reported and the loop goes on to the rest.
    for (const auto& design : designs) EXPECT_THROW(forms::Form(program, design), forms::DesignError);
}

}  // namespace
