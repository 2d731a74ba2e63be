// The keyboard in the core: the tab chain, what each key does, the picture the keyboard holds
// (the mouse drag's own path and rules), and the names a screen reader is given.

#include "forms_runtime/errors.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"
#include "forms_runtime/properties.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::Key;

// What a host is told of the focus and of a held picture's place.
class RecordingHost : public forms::HeadlessHost {
public:
    void focusChanged(forms::Form&, forms::Control* focused) override
    {
        focusNews.push_back(focused ? focused->name() : "none");
    }
    void dragMoved(forms::Form&, forms::Twips x, forms::Twips y) override { outlineAt = {x, y}; }

    std::vector<std::string> focusNews;
    std::pair<forms::Twips, forms::Twips> outlineAt{-1, -1};
};

// Two buttons listed against their tab order, a button with no tab index, pictures that may
// and may not be dragged, a label with a Click and one without, two drop targets, and a
// label lying over the lower target's centre.
constexpr ControlDesign kBoard[] = {
    {.name = "Second", .kind = ControlKind::CommandButton, .left = 2000, .top = 0, .width = 500, .height = 300, .tabIndex = 1},
    {.name = "First", .kind = ControlKind::CommandButton, .left = 3000, .top = 0, .width = 500, .height = 300, .tabIndex = 0},
    {.name = "Unplaced", .kind = ControlKind::CommandButton, .left = 0, .top = 3000, .width = 500, .height = 300},
    {.name = "Word", .kind = ControlKind::Label, .caption = "Слово", .left = 2000, .top = 1000, .width = 500, .height = 300},
    {.name = "Mute", .kind = ControlKind::Label, .caption = "Немое", .left = 2600, .top = 1000, .width = 300, .height = 300},
    {.name = "Cover", .kind = ControlKind::Label, .left = 3000, .top = 3000, .width = 300, .height = 300},
    {.name = "Low", .kind = ControlKind::Image, .left = 0, .top = 2000, .width = 400, .height = 400, .dragMode = 1, .tag = "low"},
    {.name = "High", .kind = ControlKind::Image, .left = 1000, .top = 1000, .width = 400, .height = 400, .dragMode = 1, .tag = "high"},
    {.name = "Still", .kind = ControlKind::Image, .left = 0, .top = 1000, .width = 400, .height = 400},
    {.name = "Target", .kind = ControlKind::Image, .left = 3000, .top = 2000, .width = 400, .height = 400},
    {.name = "Under", .kind = ControlKind::Image, .left = 3000, .top = 3000, .width = 300, .height = 300},
};
constexpr forms::FormDesign kBoardForm = {.name = "Board", .caption = "Доска", .clientWidth = 4000,
                                          .clientHeight = 4000, .controls = kBoard};
// A control with no size at all still has a place in the chain.
constexpr ControlDesign kElsewhere[] = {{.name = "Dot", .kind = ControlKind::Label},
                                        {.name = "Away", .kind = ControlKind::CommandButton, .width = 300, .height = 300}};
constexpr forms::FormDesign kElsewhereForm = {.name = "Elsewhere", .clientWidth = 1000, .clientHeight = 1000,
                                              .controls = kElsewhere};

class Keyboard : public ::testing::Test {
protected:
    Keyboard()
    {
        host.attach(program);
        program.addForm({&kBoardForm, nullptr});
        program.addForm({&kElsewhereForm, nullptr});
        program.setFormVisible("Board", true);
        form = program.findForm("Board");
        for (const char* button : {"First", "Second", "Unplaced"})
            form->onClick(button, [this, button] { log.push_back(std::string("click ") + button); });
        form->onClick("Word", [this] { log.push_back("click Word"); });
        for (const char* target : {"Target", "Under"})
            form->onDragDrop(target, [this, target](forms::Control& s) { log.push_back(std::string(target) + "<-" + s.name()); });
    }

    std::string focused() const { return form->focus() ? form->focus()->name() : "none"; }
    std::string held() const { return program.held() ? program.held()->name() : "none"; }
    std::string target() const { return program.keyboardDropTarget() ? program.keyboardDropTarget()->name() : "none"; }
    void keys(std::initializer_list<Key> pressed)
    {
        for (Key k : pressed) program.key(*form, k);
    }
    void focusOn(const char* name) { program.focusControl(form->control(name)); }

    RecordingHost host;
    forms::Program program{host, "Проба"};
    forms::Form* form = nullptr;
    std::vector<std::string> log;
};

TEST_F(Keyboard, TabVisitsTheTabIndexThenTheRestAsReadAndShiftTabGoesBack)
{
    // The showing gave the focus to the first of the chain, and told the host.
    EXPECT_EQ(focused(), "First");
    EXPECT_EQ(host.focusNews, std::vector<std::string>{"First"});
    // A picture that may not be dragged, a label with no Click and a drop target are passed by.
    const std::vector<std::string> forward = {"Second", "High", "Word", "Low", "Unplaced", "First"};
    std::vector<std::string> seen;
    for (size_t i = 0; i < forward.size(); ++i) {
        program.key(*form, Key::Tab);
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (Key back : {Key::ShiftTab, Key::Left, Key::Up}) {
        program.key(*form, back);
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Unplaced", "Low", "Word"}));
    keys({Key::Right, Key::Down});
    EXPECT_EQ(focused(), "Unplaced");
    EXPECT_TRUE(log.empty());
}

TEST_F(Keyboard, WhatTakesTheFocusFollowsWhatIsShownAndDraggableNow)
{
    form->image("Still").setDragMode(1);
    form->image("High").setDragMode(0);
    form->control("Second").setVisible(false);
    EXPECT_TRUE(form->control("Still").takesFocus());
    EXPECT_FALSE(form->control("High").takesFocus());
    EXPECT_FALSE(form->control("Mute").takesFocus());
    keys({Key::Tab, Key::Tab});
    EXPECT_EQ(focused(), "Word");  // Still sits first in its row, before Word
    program.key(*form, Key::ShiftTab);
    EXPECT_EQ(focused(), "Still");
    // The host may give the focus only to what takes it.
    focusOn("Mute");
    focusOn("High");
    EXPECT_EQ(focused(), "Still");
    focusOn("Unplaced");
    EXPECT_EQ(focused(), "Unplaced");
}

TEST_F(Keyboard, SpaceAndEnterPressTheFocusedButtonOrLabelAndTheMouseGivesAButtonTheFocus)
{
    keys({Key::Enter, Key::Tab, Key::Space});
    focusOn("Word");
    keys({Key::Enter, Key::Escape});
    EXPECT_EQ(log, (std::vector<std::string>{"click First", "click Second", "click Word"}));
    program.press(*form, 100, 3100);
    program.release(*form, 100, 3100);
    EXPECT_EQ(focused(), "Unplaced");
    // A press on a label or a picture that is not dragged leaves the focus where it was.
    program.press(*form, 2100, 1100);
    program.release(*form, 2100, 1100);
    program.press(*form, 100, 1100);
    program.release(*form, 100, 1100);
    EXPECT_EQ(focused(), "Unplaced");
}

TEST_F(Keyboard, AFocusThatLeavesTheChainMovesOnToTheNextControl)
{
    keys({Key::Tab});
    form->control("Second").setVisible(false);  // a button that hides itself
    EXPECT_EQ(focused(), "High");
    form->image("High").setDragMode(0);  // a picture whose gate shuts
    EXPECT_EQ(focused(), "Word");
    for (const char* name : {"First", "Word", "Low", "Unplaced"}) form->control(name).setVisible(false);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(host.focusNews.back(), "none");
    form->control("Low").setVisible(true);
    EXPECT_EQ(focused(), "none");  // nothing is given the focus unasked
    keys({Key::Tab});
    EXPECT_EQ(focused(), "Low");
}

TEST_F(Keyboard, EveryShowingStartsTheFocusAfresh)
{
    keys({Key::Tab, Key::Tab});
    program.setFormVisible("Board", false);
    program.setFormVisible("Elsewhere", true);
    EXPECT_EQ(program.findForm("Elsewhere")->focus()->name(), "Away");
    program.setFormVisible("Elsewhere", false);
    host.focusNews.clear();
    program.setFormVisible("Board", true);
    EXPECT_EQ(focused(), "First");
    EXPECT_EQ(host.focusNews, std::vector<std::string>{"First"});
    // Keys for a hidden form do nothing.
    program.setFormVisible("Board", false);
    keys({Key::Tab, Key::Enter});
    EXPECT_EQ(focused(), "First");
    EXPECT_TRUE(log.empty());
}

TEST_F(Keyboard, APictureIsPickedUpAsAPressAtItsCentreAndDroppedAtTheTargetsCentre)
{
    keys({Key::Tab, Key::Tab});  // High
    program.key(*form, Key::Space);
    EXPECT_EQ(held(), "High");
    EXPECT_TRUE(host.outlineShown());
    EXPECT_EQ(target(), "Target");  // the first shown control with a drop handler, as read
    EXPECT_EQ(host.outlineAt, (std::pair<forms::Twips, forms::Twips>{3200, 2200}));
    // The arrows and Tab move the held picture among the targets; the focus stays on it.
    program.key(*form, Key::Tab);
    EXPECT_EQ(target(), "Under");
    EXPECT_EQ(host.outlineAt, (std::pair<forms::Twips, forms::Twips>{3150, 3150}));
    keys({Key::Down, Key::Left});
    EXPECT_EQ(target(), "Under");
    EXPECT_EQ(focused(), "High");
    // Under's centre is covered by a label with no drop handler: the drop is lost there, as a
    // mouse release at that place would lose it.
    program.key(*form, Key::Enter);
    EXPECT_EQ(held(), "none");
    EXPECT_FALSE(host.outlineShown());
    EXPECT_TRUE(log.empty());
    form->control("Cover").setVisible(false);
    keys({Key::Space, Key::ShiftTab, Key::Space});
    keys({Key::Space, Key::Enter});
    EXPECT_EQ(log, (std::vector<std::string>{"Under<-High", "Target<-High"}));
    EXPECT_EQ(form->control("High").left(), 1000);  // the source never moves
}

TEST_F(Keyboard, EscapePutsTheHeldPictureBackAndTheMouseNeverDropsWhatTheKeyboardHolds)
{
    focusOn("Low");
    program.key(*form, Key::Enter);
    program.key(*form, Key::Escape);
    EXPECT_EQ(held(), "none");
    EXPECT_FALSE(host.outlineShown());
    // Held by the keyboard: the mouse moving with no button, or with one, and a stray release
    // over a target change nothing.
    program.key(*form, Key::Enter);
    host.outlineAt = {-1, -1};
    program.hover(*form, 10, 10);
    program.move(*form, 10, 10);
    program.release(*form, 3200, 2200);
    EXPECT_EQ(held(), "Low");
    EXPECT_EQ(host.outlineAt, (std::pair<forms::Twips, forms::Twips>{-1, -1}));
    EXPECT_TRUE(log.empty());
    // Escape also lets a mouse drag go with no drop.
    program.key(*form, Key::Escape);
    program.press(*form, 1100, 1100);
    ASSERT_EQ(held(), "High");
    EXPECT_EQ(target(), "none");  // only the keyboard's picture has a target
    program.key(*form, Key::Escape);
    program.release(*form, 3200, 2200);
    EXPECT_TRUE(log.empty());
}

TEST_F(Keyboard, WithNoTargetShownTheDropIsAtThePicturesOwnCentre)
{
    form->control("Target").setVisible(false);
    form->control("Under").setVisible(false);
    focusOn("Low");
    program.key(*form, Key::Space);
    EXPECT_EQ(target(), "none");
    program.key(*form, Key::Tab);
    EXPECT_EQ(target(), "none");
    // A target that shows while the picture is held becomes the target.
    form->control("Under").setVisible(true);
    EXPECT_EQ(target(), "Under");
    form->control("Under").setVisible(false);
    EXPECT_EQ(target(), "none");
    program.key(*form, Key::Space);
    EXPECT_EQ(held(), "none");
    EXPECT_TRUE(log.empty());
}

// Every rule of a drag's life holds for a picture the keyboard holds.
TEST_F(Keyboard, EveryEventThatEndsAMouseDragEndsAKeyboardHoldWithNoDrop)
{
    form->onClick("First", [this] { program.messageBox("help"); });
    form->onClick("Second", [this] { form->switchTo("Elsewhere"); });
    struct Case {
        const char* what;
        std::function<void()> event;
    };
    const Case cases[] = {
        {"the picture hidden", [this] { form->control("Low").setVisible(false); }},
        {"its gate shut", [this] { form->image("Low").setDragMode(0); }},
        {"a message box", [this] { program.click(form->control("First")); }},
        {"its form hidden", [this] { program.click(form->control("Second")); }},
        {"the activation lost", [this] { program.mouseGrabLost(*form); }},
        {"a mouse press", [this] { program.press(*form, 3900, 3900); }},
        {"Escape", [this] { program.key(*form, Key::Escape); }},
        {"the focus given to another control", [this] { focusOn("Unplaced"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.setFormVisible("Elsewhere", false);
        program.setFormVisible("Board", true);
        form->control("Low").setVisible(true);
        form->image("Low").setDragMode(1);
        log.clear();
        focusOn("Low");
        program.key(*form, Key::Space);
        ASSERT_EQ(held(), "Low");
        c.event();
        EXPECT_EQ(held(), "none");
        EXPECT_EQ(target(), "none");
        EXPECT_FALSE(host.outlineShown());
        program.release(*form, 3200, 2200);
        EXPECT_TRUE(log.empty());
    }
}

// A button the host's own mouse handling presses gives it the focus first: the hold ends
// there, and the next Enter presses that button instead of dropping a picture left behind.
TEST_F(Keyboard, TheFocusMovedOffTheHeldPictureEndsTheHoldAndEnterPressesWhereItWent)
{
    focusOn("Low");
    program.key(*form, Key::Space);
    ASSERT_EQ(held(), "Low");
    // Given back to the held picture itself, the focus has not moved: the hold goes on.
    focusOn("Low");
    EXPECT_EQ(held(), "Low");
    EXPECT_EQ(target(), "Target");
    // A control that takes no focus is refused, and takes nothing from the hold either.
    focusOn("Target");
    EXPECT_EQ(held(), "Low");
    focusOn("First");
    EXPECT_EQ(focused(), "First");
    EXPECT_EQ(held(), "none");
    EXPECT_FALSE(host.outlineShown());
    program.click(form->control("First"));
    program.key(*form, Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"click First", "click First"}));
}

// A host whose message box sees keys while it is open, as a real box does.
class KeysInTheBoxHost : public forms::HeadlessHost {
public:
    void showMessage(std::string_view caption, std::string_view text) override
    {
        forms::HeadlessHost::showMessage(caption, text);
        for (Key k : {Key::Tab, Key::Enter, Key::Space}) program->key(*form, k);
    }
    forms::Program* program = nullptr;
    forms::Form* form = nullptr;
};

TEST(KeyboardAndBoxes, AMessageBoxTakesTheKeysWhileItIsOpen)
{
    KeysInTheBoxHost host;
    forms::Program program(host, "Проба");
    host.attach(program);
    program.addForm({&kBoardForm, nullptr});
    program.setFormVisible("Board", true);
    forms::Form& form = *program.findForm("Board");
    host.program = &program;
    host.form = &form;
    int boxes = 0;
    form.onClick("First", [&] {
        ++boxes;
        program.messageBox("box");
    });
    program.key(form, Key::Enter);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(form.focus()->name(), "First");
}

TEST(KeyNames, EveryKeyHasOneNameAndBack)
{
    // Names shared by two keys would leave the second one unreachable from the tools.
    for (const forms::KeyRow& row : forms::kKeys) EXPECT_EQ(forms::keyNamed(row.name), row.key) << row.name;
    EXPECT_EQ(forms::keyName(Key::ShiftTab), "Shift+Tab");
    EXPECT_FALSE(forms::keyNamed("tab"));
    EXPECT_FALSE(forms::keyNamed("Return"));
    // A number a host casts that is no key of the table.
    EXPECT_EQ(forms::keyName(static_cast<Key>(200)), "?");
}

class Names : public Keyboard {};

TEST_F(Names, ACaptionNamesItsControlUntilTheGameNamesIt)
{
    forms::Label& word = form->label("Word");
    EXPECT_EQ(word.accessibleName(), "Слово");
    word.setCaption("Другое");
    EXPECT_EQ(word.accessibleName(), "Другое");
    EXPECT_EQ(form->control("Low").accessibleName(), "");  // a picture is decoration until named
    EXPECT_EQ(form->accessibleName(), "Доска");
    word.setAccessibleName("");
    word.setCaption("Третье");
    EXPECT_EQ(word.accessibleName(), "");
    EXPECT_EQ(std::get<std::string>(*forms::readProperty(word, "AccessibleName")), "");
}

TEST_F(Names, ANameFunctionFollowsTheCaptionsOfItsForm)
{
    forms::Label& word = form->label("Word");
    forms::Control& low = form->control("Low");
    low.nameBy([&word] { return "Картинка: " + word.caption(); });
    EXPECT_EQ(low.accessibleName(), "Картинка: Слово");
    word.setCaption("7");
    EXPECT_EQ(low.accessibleName(), "Картинка: 7");
    EXPECT_EQ(std::get<std::string>(*forms::readProperty(low, "AccessibleName")), "Картинка: 7");
    // A fixed name ends the function.
    low.setAccessibleName("Просто");
    word.setCaption("8");
    EXPECT_EQ(low.accessibleName(), "Просто");
}

}  // namespace
