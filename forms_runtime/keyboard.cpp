// The keyboard's half of the program's input: the focus of each form, what each key does,
// and the picture the keyboard holds. A keyboard drag is the mouse drag's own path: it picks
// up as a press at the picture's centre, moves to a target's centre and drops there as a
// release would, so every rule of a drag's life (Program::cancelDrag) holds for it too.

#include "forms_runtime/program.h"

#include "forms_runtime/tab_chain.h"

#include <array>
#include <utility>

namespace forms {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 9> kKeyNames = {{
    {Key::Tab, "Tab"},
    {Key::ShiftTab, "Shift+Tab"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},
}};

// Tab and the arrows that point on go forward; Shift+Tab and the others go back; 0 for the
// keys that move nothing.
int stepOf(Key key)
{
    switch (key) {
    case Key::Tab:
    case Key::Right:
    case Key::Down: return 1;
    case Key::ShiftTab:
    case Key::Left:
    case Key::Up: return -1;
    default: return 0;
    }
}

std::pair<Twips, Twips> centre(const Control& c)
{
    Rect r = c.formRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
}
}  // namespace

std::string_view keyName(Key key)
{
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "?";
}

std::optional<Key> keyNamed(std::string_view name)
{
    for (const auto& [k, n] : kKeyNames)
        if (n == name) return k;
    return std::nullopt;
}

void Program::key(Form& form, Key key)
{
    dispatch([&] {
        // A message box takes the keys while it is open.
        if (!form.visible() || modal_) return;
        if (keyboardHeld_ && &dragSource_->form() == &form) return heldKey(form, key);
        if (int step = stepOf(key)) return moveFocus(form, step);
        if (key == Key::Escape) return cancelDrag();
        pressFocused(form);
    });
}

void Program::focusControl(Control& control)
{
    if (control.takesFocus()) setFocus(control.form(), &control);
}

void Program::setFocus(Form& form, Control* control)
{
    if (form.focus_ == control) return;
    // The keyboard holds a picture only while its focus stays on it: the focus gone elsewhere
    // (a button the mouse pressed, one the window system activated) means its keys will not
    // come, so the picture goes back with no drop, as at any other end of a drag's meaning.
    if (keyboardHeld_ && form.focus_ == dragSource_ && &dragSource_->form() == &form) cancelDrag();
    form.focus_ = control;
    host_.focusChanged(form, control);
}

void Program::moveFocus(Form& form, int step)
{
    Control* next = nextInOrder(tabChain(form), form.focus_, step, &Control::takesFocus);
    setFocus(form, next);
}

// Space and Enter: the focused control does what a mouse click on it does.
void Program::pressFocused(Form& form)
{
    Control* focused = form.focus_;
    if (!focused || !focused->takesFocus()) return;
    if (focused->kind() == ControlKind::Image) {
        // Already held by the mouse: the key changes nothing.
        if (dragSource_ != focused) pickUp(static_cast<Image&>(*focused));
        return;
    }
    if (focused->clickHandler()) focused->clickHandler()();
}

void Program::pickUp(Image& picture)
{
    cancelDrag();
    auto [x, y] = centre(picture);
    startDrag(picture, x, y);
    keyboardHeld_ = true;
    std::vector<Control*> targets = dropTargets();
    if (!targets.empty()) moveHeldTo(targets.front());
}

void Program::heldKey(Form& form, Key key)
{
    if (int step = stepOf(key)) {
        std::vector<Control*> targets = dropTargets();
        if (!targets.empty()) moveHeldTo(nextInOrder(targets, dropTarget_, step, [](const Control&) { return true; }));
        return;
    }
    if (key == Key::Escape) return cancelDrag();
    // With no target the picture is let go where it was picked up, as a click on it would.
    auto [x, y] = centre(dropTarget_ ? *dropTarget_ : static_cast<Control&>(*dragSource_));
    dropAt(form, x, y);
}

void Program::moveHeldTo(Control* target)
{
    dropTarget_ = target;
    if (!target) return;
    auto [x, y] = centre(*target);
    host_.dragMoved(target->form(), x, y);
}

std::vector<Control*> Program::dropTargets() const
{
    std::vector<Control*> targets;
    if (!dragSource_) return targets;
    for (const auto& c : dragSource_->form().controls())
        if (c.get() != dragSource_ && c->dropHandler() && c->shown()) targets.push_back(c.get());
    sortInTabOrder(targets);
    return targets;
}

void Program::keepKeyboardInChain(Control& changed)
{
    Form& form = changed.form();
    if (form.focus_ && !form.focus_->takesFocus())
        setFocus(form, nextInOrder(tabChain(form), form.focus_, 1, &Control::takesFocus));
    if (!keyboardHeld_ || &dragSource_->form() != &form) return;
    if (dropTarget_ && dropTarget_->shown()) return;
    // The target has gone (or there was none and one has come): on to the next shown one.
    std::vector<Control*> all;
    for (const auto& c : form.controls())
        if (c.get() != dragSource_ && c->dropHandler()) all.push_back(c.get());
    sortInTabOrder(all);
    Control* next = nextInOrder(all, dropTarget_, 1, [](const Control& c) { return c.shown(); });
    if (next != dropTarget_) moveHeldTo(next);
}

}  // namespace forms
