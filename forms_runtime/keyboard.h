#pragma once
// The keyboard: the focus of each form, what each key does, and the picture the keyboard
// holds. A keyboard drag is the mouse drag's own path (pointer.h): it picks up as a press at
// the picture's centre, moves to a target's centre and drops there as a release would.

#include "forms_runtime/host.h"
#include "forms_runtime/keys.h"
#include "forms_runtime/news.h"
#include "forms_runtime/pointer.h"

#include <vector>

namespace forms {

class Control;
class Form;
class Image;

class Keyboard {
public:
    Keyboard(Host& host, Pointer& pointer, News& news) : host_(host), pointer_(pointer), news_(news) {}
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A key on shown form `form`, delivered to what has the focus there, a picture held by the
    // keyboard included. Tab and Shift+Tab (and the arrows) move the focus along the chain;
    // Space or Enter presses the focused button or label, or picks the focused picture up and
    // says so (Image::pickUpNews).
    // While the keyboard holds a picture, they move it among the drop targets and drop it
    // there; Escape puts it back with no drop. Escape also ends a mouse drag.
    void key(Form& form, Key key);
    // The focus given by the host; a control that takes no focus now is refused.
    void focusControl(Control& control);
    // Moves the focus of `form` (to nothing with nullptr); the focus leaving the picture the
    // keyboard holds puts that picture back with no drop.
    void setFocus(Form& form, Control* control);
    // Every showing starts the focus afresh at the first control of the chain, told to the
    // host by the showing itself.
    void startFocus(Form& form);
    // After a change of what is shown: a focus or a drop target that has left the chain moves
    // on to the next one.
    void keepInChain(Control& changed);

private:
    void moveFocus(Form& form, int step);
    // Where the focus goes when the program moves it by itself: the next control of the chain
    // after `from` (the first from nullptr), or where a control the player alone may choose
    // passes it.
    Control* onwardFrom(Form& form, Control* from) const;
    void pressFocused(Form& form);
    void pickUp(Image& picture);
    void heldKey(Form& form, Key key);
    std::vector<Control*> dropTargets() const;

    Host& host_;
    Pointer& pointer_;
    News& news_;
};

}  // namespace forms
