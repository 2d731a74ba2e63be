#include "forms_runtime/pointer.h"

#include "forms_runtime/form.h"

#include <utility>

namespace forms {

std::pair<Twips, Twips> centreOf(const Control& control)
{
    Rect r = control.formRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
}

Control* Pointer::press(Form& form, Twips x, Twips y)
{
    cancelDrag();
    Control* target = form.controlAt(x, y);
    pressed_ = target;
    if (target && target->kind() == ControlKind::Image) {
        auto& image = static_cast<Image&>(*target);
        if (image.dragMode() == 1) pickUp(image, x, y, false);
    }
    return target;
}

void Pointer::pickUp(Image& source, Twips grabX, Twips grabY, bool byKeyboard)
{
    held_ = &source;
    // Whatever press was pending is now this drag, or lost to the keyboard's.
    pressed_ = nullptr;
    Rect r = source.formRect();
    host_.dragStarted(source, grabX - r.left, grabY - r.top);
    byKeyboard_ = byKeyboard;
}

void Pointer::move(Form& form, Twips x, Twips y)
{
    // A picture the keyboard holds stays over its drop target, wherever the mouse goes.
    if (held_ && !byKeyboard_ && &held_->form() == &form) host_.dragMoved(form, x, y);
}

void Pointer::hover()
{
    // The mouse never held what the keyboard holds.
    pressed_ = nullptr;
    if (!byKeyboard_) cancelDrag();
}

void Pointer::grabLost(Form& form)
{
    if (pressed_ && &pressed_->form() == &form) pressed_ = nullptr;
    if (heldOn(form)) cancelDrag();
}

void Pointer::cancelDrag()
{
    if (!held_) return;
    held_ = nullptr;
    byKeyboard_ = false;
    target_ = nullptr;
    host_.dragEnded();
}

void Pointer::moveKeyboardTo(Control* target)
{
    target_ = target;
    if (!target) return;
    auto [x, y] = centreOf(*target);
    host_.dragMoved(target->form(), x, y);
}

void Pointer::dropAt(Form& form, Twips x, Twips y)
{
    Image* source = std::exchange(held_, nullptr);
    byKeyboard_ = false;
    target_ = nullptr;
    host_.dragEnded();
    if (&source->form() != &form || !form.visible()) return;
    // The drop goes to whatever is topmost at that place; the source never moves.
    Control* target = form.controlAt(x, y);
    if (target && target->dropHandler()) target->dropHandler()(*source);
}

void Pointer::release(Form& form, Twips x, Twips y)
{
    Control* pressed = std::exchange(pressed_, nullptr);
    // A release drops only what the mouse holds; the keyboard's picture waits for its key.
    if (held_ && !byKeyboard_) return dropAt(form, x, y);
    if (!pressed || !form.visible() || form.controlAt(x, y) != pressed) return;
    if (pressed->clickHandler()) pressed->clickHandler()();
}

void Pointer::controlChanged(const Control& control, Property property)
{
    if (!held_) return;
    bool sourceGone = property == Property::Visible && !held_->shown();
    bool gateShut = property == Property::DragMode && &control == held_ && held_->dragMode() != 1;
    if (sourceGone || gateShut) cancelDrag();
}

void Pointer::forget()
{
    held_ = nullptr;
    byKeyboard_ = false;
    target_ = nullptr;
    pressed_ = nullptr;
}

}  // namespace forms
