#pragma once
// The running program: a composition of the parts that each own one concern, and the one door
// the hosts come in by. Every event from a host runs through dispatch(), so the end and a
// runtime error are handled the same way whatever the event.
//
//   ScreenRegistry  the forms, created on their first showing, and the first one
//   Pointer         a press and its release, and the picture held by the mouse or keyboard
//   Keyboard        each form's focus and what each key does
//   Clock           the time and the timers' ticks
//   News            what a screen reader is told, once and when the player can hear it
//   MessageBoxes    the boxes' caption, and whether one is open
//   Random          the random numbers
//   ProgramEnd      whether the program has ended, and whether by an error

#include "forms_runtime/clock.h"
#include "forms_runtime/form.h"
#include "forms_runtime/host.h"
#include "forms_runtime/keyboard.h"
#include "forms_runtime/keys.h"
#include "forms_runtime/message_boxes.h"
#include "forms_runtime/news.h"
#include "forms_runtime/pointer.h"
#include "forms_runtime/program_end.h"
#include "forms_runtime/random.h"
#include "forms_runtime/screen_registry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class Program {
public:
    // messageCaption: the caption of every message box, the program's own name for itself.
    explicit Program(Host& host, std::string_view messageCaption = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Host& host() const { return host_; }
    const std::string& messageCaption() const { return boxes_.caption(); }

    // The screens.
    void addForm(FormDefinition definition) { screens_.add(definition); }
    // Creates and shows the first screen.
    void start(std::string_view firstForm);
    // The screen start() showed first, which the others go back to.
    const std::string& firstForm() const { return screens_.first(); }
    // The design of a form, created or not; nullptr for a name the program lacks.
    const FormDesign* design(std::string_view name) const { return screens_.design(name); }
    // Created forms only; nullptr for one not created yet.
    Form* findForm(std::string_view name) const { return screens_.find(name); }
    // Every form, created or not, in the order added.
    std::vector<std::string_view> formNames() const { return screens_.names(); }
    // Showing a form not created yet creates it (running its Load) and then shows it.
    void setFormVisible(std::string_view name, bool visible);

    // Mouse input at a place of a shown form's client area: a press and a release of the
    // button, a move with it held, and a move with no button held.
    void press(Form& form, Twips x, Twips y);
    void move(Form& form, Twips x, Twips y);
    void release(Form& form, Twips x, Twips y);
    void hover(Form& form, Twips x, Twips y);
    // The window system took the mouse away from the window of `form`: a press or drag that
    // began there will not see its release. Another window's loss (the hidden menu giving up
    // the activation late) leaves it alone.
    void mouseGrabLost(Form& form);
    // A button pressed by a host (its own mouse handling, Enter or Space); also during a
    // drag, which goes on unless the button's Click ends it.
    void click(Control& control);
    // The picture picked up, by the mouse or the keyboard, and not yet dropped.
    Image* held() const { return pointer_.held(); }
    // Where the picture the keyboard holds would drop now: a shown control of its form with a
    // drop handler. nullptr when there is none, or the mouse holds the picture.
    Control* keyboardDropTarget() const { return pointer_.keyboardTarget(); }

    // The keyboard: a key pressed and released on shown form `form` (keyboard.h).
    void key(Form& form, Key key);
    // The host gives the focus to a control (the window system activated its widget); one that
    // takes no focus now is refused, and the focus stays where it was. Given to another control
    // than the picture the keyboard holds, it puts that picture back with no drop.
    void focusControl(Control& control) { keyboard_.focusControl(control); }

    // Spoken news of a screen for a screen reader (news.h): said at once while `form` is shown,
    // or once when it shows again; a wording is asked for its words when they are said.
    void announce(const Form& form, News::Wording wording) { news_.announce(form, std::move(wording)); }
    void announce(const Form& form, std::string_view text)
    {
        news_.announce(form, [words = std::string(text)] { return words; });
    }

    // The clock, in milliseconds (clock.h).
    void advanceTo(double now, bool catchUp = false);
    double now() const { return clock_.now(); }
    std::optional<double> nextTimerDue() const { return clock_.nextTimerDue(); }

    // Services for handlers.
    void messageBox(std::string_view text);
    bool modal() const { return boxes_.modal(); }
    Random& random() { return random_; }
    // Seeds the random numbers from the host's clock.
    void randomize() { random_.seedFromClock(host_.clockSeed()); }
    // Ends the program at once: closes every window, stops every timer, and throws
    // ProgramEnded to unwind the running handler, so that nothing after the call runs.
    [[noreturn]] void endAndUnwind();
    // The same without throwing, for the host and the runtime outside any handler (the
    // system closed a window, a runtime error was reported).
    void endWithoutUnwinding();
    // The window system asks to close a form's window (its close box, Alt+F4, another
    // program): the program ends, since no screen may run on with no window to show it.
    void closeRequested(Form& form);
    bool ended() const { return end_.ended(); }
    // Ended by a runtime error, which the runtime reported.
    bool failed() const { return end_.failed(); }

    // Runs an event from the host: nothing runs after the end, the end unwinds the
    // handler, and a runtime error is reported and ends the program.
    void dispatch(const std::function<void()>& event);

    // Called by controls.
    void controlChanged(Control& control, Property property);
    void timerEnabledChanged(Timer& timer);

private:
    Host& host_;
    ScreenRegistry screens_;
    ProgramEnd end_;
    MessageBoxes boxes_;
    Pointer pointer_;
    Clock clock_;
    News news_;
    Keyboard keyboard_;
    Random random_;
};

}  // namespace forms
