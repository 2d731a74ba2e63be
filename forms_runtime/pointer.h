#pragma once
// The pointer's input and the picture it drags: a press, its release (a click, or the drop of
// the picture the press picked up), and the drag's life. The keyboard picks pictures up on
// this same path (keyboard.h), so every rule of a drag's life holds for both.

#include "forms_runtime/control.h"
#include "forms_runtime/host.h"

#include <utility>

namespace forms {

class Form;

// The middle of a control, in its form's coordinates: where the keyboard holds and drops.
std::pair<Twips, Twips> centreOf(const Control& control);

class Pointer {
public:
    explicit Pointer(Host& host) : host_(host) {}
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // A press of the button at a place of a shown form: it cancels any drag held (its release
    // was let go where the program could not see it), and a draggable picture there is picked
    // up. Returns what was pressed.
    Control* press(Form& form, Twips x, Twips y);
    void move(Form& form, Twips x, Twips y);
    void release(Form& form, Twips x, Twips y);
    // A move with no button held: whatever press was seen has been let go unseen.
    void hover();
    void grabLost(Form& form);

    // The picture picked up, by the mouse or the keyboard, and not yet dropped.
    Image* held() const { return held_; }
    bool heldOn(const Form& form) const { return held_ && &held_->form() == &form; }
    bool heldByKeyboard() const { return byKeyboard_; }
    // Where the picture the keyboard holds would drop now; nullptr when there is none or the
    // mouse holds the picture.
    Control* keyboardTarget() const { return byKeyboard_ ? target_ : nullptr; }

    // grab is where the picture is held, in the form's coordinates.
    void pickUp(Image& source, Twips grabX, Twips grabY, bool byKeyboard);
    // The keyboard moves the picture it holds over another target (or none).
    void moveKeyboardTo(Control* target);
    // The end of a drag at a place of `form`: whatever is topmost there gets the drop.
    void dropAt(Form& form, Twips x, Twips y);
    // A drag lives only while its release can still mean a drop; this ends it with no drop
    // and no outline. Every event that takes that meaning away comes here.
    void cancelDrag();
    // The source hidden (itself or its frame) or made undraggable ends the drag with no drop:
    // what may be dragged is the game's gate on what may be dropped.
    void controlChanged(const Control& control, Property property);
    // The program ended: nothing is held or pressed, and the host, which has closed, hears
    // nothing of it.
    void forget();

private:
    Host& host_;
    Image* held_ = nullptr;
    bool byKeyboard_ = false;
    Control* target_ = nullptr;
    Control* pressed_ = nullptr;
};

}  // namespace forms
