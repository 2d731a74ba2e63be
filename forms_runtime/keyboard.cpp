#include "forms_runtime/keyboard.h"

#include "forms_runtime/form.h"
#include "forms_runtime/tab_chain.h"

#include <utility>

namespace forms {

namespace {
// Forward along the chain, back, or 0 for the keys that move nothing.
int stepOf(Key key)
{
    switch (keyAction(key)) {
    case KeyAction::Forward: return 1;
    case KeyAction::Back: return -1;
    case KeyAction::Press:
    case KeyAction::PutBack: return 0;
    }
    return 0;
}
}  // namespace

void Keyboard::key(Form& form, Key key)
{
    if (pointer_.heldByKeyboard() && pointer_.heldOn(form)) return heldKey(form, key);
    if (int step = stepOf(key)) return moveFocus(form, step);
    if (keyAction(key) == KeyAction::PutBack) return pointer_.cancelDrag();
    pressFocused(form);
}

void Keyboard::focusControl(Control& control)
{
    if (control.takesFocus()) setFocus(control.form(), &control);
}

void Keyboard::setFocus(Form& form, Control* control)
{
    if (form.focus_ == control) return;
    // The keyboard holds a picture only while its focus stays on it: the focus gone elsewhere
    // (a button the mouse pressed, one the window system activated) means its keys will not
    // come, so the picture goes back with no drop, as at any other end of a drag's meaning.
    if (pointer_.heldByKeyboard() && form.focus_ == pointer_.held() && pointer_.heldOn(form)) pointer_.cancelDrag();
    form.focus_ = control;
    host_.focusChanged(form, control);
}

void Keyboard::startFocus(Form& form) { form.focus_ = onwardFrom(form, nullptr); }

Control* Keyboard::onwardFrom(Form& form, Control* from) const
{
    std::vector<Control*> chain = tabChain(form);
    Control* next = nextInOrder(chain, from, 1, &Control::takesFocus);
    // Each pass lands on another control; a ring of controls that all pass it on ends the walk.
    for (std::size_t passes = 0; next && !next->design().passesFocusTo.empty() && passes < chain.size(); ++passes) {
        Control* to = form.find(next->design().passesFocusTo);
        next = to->takesFocus() ? to : nextInOrder(chain, next, 1, &Control::takesFocus);
    }
    return next;
}

void Keyboard::moveFocus(Form& form, int step)
{
    Control* next = nextInOrder(tabChain(form), form.focus_, step, &Control::takesFocus);
    setFocus(form, next);
}

// Space and Enter: the focused control does what a mouse click on it does.
void Keyboard::pressFocused(Form& form)
{
    Control* focused = form.focus_;
    if (!focused || !focused->takesFocus()) return;
    if (focused->kind() == ControlKind::Image) {
        // Already held by the mouse: the key changes nothing.
        if (pointer_.held() != focused) pickUp(static_cast<Image&>(*focused));
        return;
    }
    if (focused->clickHandler()) focused->clickHandler()();
}

void Keyboard::pickUp(Image& picture)
{
    pointer_.cancelDrag();
    auto [x, y] = centreOf(picture);
    pointer_.pickUp(picture, x, y, true);
    // Nothing on the screen says it to a player who cannot see the picture over the target.
    if (!picture.pickUpNews().empty()) news_.announceHold(picture.pickUpNews());
    std::vector<Control*> targets = dropTargets();
    if (!targets.empty()) pointer_.moveKeyboardTo(targets.front());
}

void Keyboard::heldKey(Form& form, Key key)
{
    if (int step = stepOf(key)) {
        std::vector<Control*> targets = dropTargets();
        if (!targets.empty())
            pointer_.moveKeyboardTo(
                nextInOrder(targets, pointer_.keyboardTarget(), step, [](const Control&) { return true; }));
        return;
    }
    if (keyAction(key) == KeyAction::PutBack) return pointer_.cancelDrag();
    // With no target the picture is let go where it was picked up, as a click on it would.
    Control* target = pointer_.keyboardTarget();
    auto [x, y] = centreOf(target ? *target : static_cast<Control&>(*pointer_.held()));
    pointer_.dropAt(form, x, y);
}

std::vector<Control*> Keyboard::dropTargets() const
{
    std::vector<Control*> targets;
    Image* held = pointer_.held();
    if (!held) return targets;
    for (const auto& c : held->form().controls())
        if (c.get() != held && c->dropHandler() && c->shown()) targets.push_back(c.get());
    sortInTabOrder(targets);
    return targets;
}

void Keyboard::keepInChain(Control& changed)
{
    Form& form = changed.form();
    if (form.focus_ && !form.focus_->takesFocus()) setFocus(form, onwardFrom(form, form.focus_));
    if (!pointer_.heldByKeyboard() || !pointer_.heldOn(form)) return;
    Control* target = pointer_.keyboardTarget();
    if (target && target->shown()) return;
    // The target has gone (or there was none and one has come): on to the next shown one.
    Image* held = pointer_.held();
    std::vector<Control*> all;
    for (const auto& c : form.controls())
        if (c.get() != held && c->dropHandler()) all.push_back(c.get());
    sortInTabOrder(all);
    Control* next = nextInOrder(all, target, 1, [](const Control& c) { return c.shown(); });
    if (next != target) pointer_.moveKeyboardTo(next);
}

}  // namespace forms
