#pragma once
// The running program: its forms, the input and clock that drive them, and the services
// handlers call (message boxes, random numbers, the end of the program).

#include "forms_runtime/form.h"
#include "forms_runtime/host.h"
#include "forms_runtime/keys.h"
#include "forms_runtime/random.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A form the program can create: its design and the function that wires its handlers.
struct FormDefinition {
    const FormDesign* design;
    void (*wire)(Form&);
};

// The definition of a form whose handlers are the members of a screen object S, built with
// S(form) once the form is, and kept as long as the form.
template <class S>
FormDefinition screenDefinition(const FormDesign& design)
{
    return {&design, [](Form& form) { form.keepScreen(std::make_unique<S>(form)); }};
}

class Program {
public:
    // messageCaption: the caption of every message box, the program's own name for itself.
    explicit Program(Host& host, std::string_view messageCaption = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Host& host() const { return host_; }
    const std::string& messageCaption() const { return messageCaption_; }

    void addForm(FormDefinition definition);
    // Creates and shows the first screen.
    void start(std::string_view firstForm);
    // The screen start() showed first, which the others go back to.
    const std::string& firstForm() const { return firstForm_; }

    // The design of a form, created or not; nullptr for a name the program lacks.
    const FormDesign* design(std::string_view name) const;
    // Created forms only; nullptr for one not created yet.
    Form* findForm(std::string_view name) const;
    // Every form, created or not, in the order added.
    std::vector<std::string_view> formNames() const;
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
    bool dragging() const { return dragSource_ != nullptr; }
    Image* dragSource() const { return dragSource_; }

    // The keyboard: a key pressed and released on shown form `form`, delivered to what has the
    // focus there, a picture held by the keyboard included. Tab and Shift+Tab (and the arrows)
    // move the focus along the chain; Space or Enter presses the focused button or label, or
    // picks the focused picture up as a press at its centre would. While the keyboard holds a
    // picture, they move it among the drop targets and drop it at the target's centre as a
    // release there would; Escape puts it back with no drop. Escape also ends a mouse drag.
    void key(Form& form, Key key);
    // The host gives the focus to a control (the window system activated its widget); one that
    // takes no focus now is refused, and the focus stays where it was. Given to another control
    // than the picture the keyboard holds, it puts that picture back with no drop.
    void focusControl(Control& control);
    // The picture picked up, by the mouse or the keyboard, and not yet dropped.
    Image* held() const { return dragSource_; }
    // Where the picture the keyboard holds would drop now: a shown control of its form with a
    // drop handler. nullptr when there is none, or the mouse holds the picture.
    Control* keyboardDropTarget() const { return keyboardHeld_ ? dropTarget_ : nullptr; }

    // Spoken news for a screen reader, reaching the host at once.
    void announce(std::string_view text) { host_.announce(text); }

    // The clock, in milliseconds. advanceTo runs every tick due up to `now` in time order;
    // with catchUp, a timer that has fallen more than one interval behind (the host was
    // busy) ticks once now instead of replaying every missed tick.
    void advanceTo(double now, bool catchUp = false);
    double now() const { return now_; }
    std::optional<double> nextTimerDue() const;

    // Services for handlers.
    void messageBox(std::string_view text);
    bool modal() const { return modal_ > 0; }
    float random() { return random_.next(); }
    void randomize() { random_.seedFromClock(host_.clockSeed()); }
    Random& randomSource() { return random_; }
    // Ends the program at once: closes every window, stops every timer, and throws
    // ProgramEnded to unwind the running handler, so that nothing after the call runs.
    [[noreturn]] void endAndUnwind();
    // The same without throwing, for the host and the runtime outside any handler (the
    // system closed a window, a runtime error was reported).
    void endWithoutUnwinding();
    // The window system asks to close a form's window (its close box, Alt+F4, another
    // program): the program ends, since no screen may run on with no window to show it.
    void closeRequested(Form& form);
    bool ended() const { return ended_; }
    // Ended by a runtime error, which the runtime reported.
    bool failed() const { return failed_; }

    // Runs an event from the host: nothing runs after the end, the end unwinds the
    // handler, and a runtime error is reported and ends the program.
    void dispatch(const std::function<void()>& event);

    // Called by controls.
    void controlChanged(Control& control, Property property);
    void timerEnabledChanged(Timer& timer);

private:
    struct Slot {
        FormDefinition definition;
        std::unique_ptr<Form> form;
    };
    Slot& slot(std::string_view name);
    Form& create(Slot& slot);
    Timer* nextDueTimer(double limit) const;
    // A drag lives only while its release can still mean a drop; this ends it with no drop
    // and no outline. Every event that takes that meaning away comes here.
    void cancelDrag();
    void startDrag(Image& source, Twips x, Twips y);
    // The end of a drag at a place of `form`: whatever is topmost there gets the drop.
    void dropAt(Form& form, Twips x, Twips y);

    // The keyboard (keyboard.cpp).
    void setFocus(Form& form, Control* control);
    void moveFocus(Form& form, int step);
    void pressFocused(Form& form);
    void pickUp(Image& picture);
    void heldKey(Form& form, Key key);
    void moveHeldTo(Control* target);
    std::vector<Control*> dropTargets() const;
    // After a change of what is shown: a focus or a drop target that has left the chain moves
    // on to the next one.
    void keepKeyboardInChain(Control& changed);

    Host& host_;
    std::string messageCaption_;
    std::string firstForm_;
    std::vector<Slot> slots_;
    Random random_;
    double now_ = 0;
    int modal_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    Image* dragSource_ = nullptr;
    bool keyboardHeld_ = false;  // the drag of dragSource_ was picked up by the keyboard
    Control* dropTarget_ = nullptr;
    Control* pressed_ = nullptr;
};

}  // namespace forms
