/*
 * Translates between the page's numbers and pixels and the core's objects and twips, in both
 * directions. Input looks up its form or control and is dropped if there is none; presses,
 * releases, keys and clicks also bring the core's clock up to date before they reach the program.
 * Calls from the core go out as whole snapshots of a control, the focus or the drag outline, so
 * the page needs no earlier state to apply them. The clock is armed for one wake-up at a time and
 * held while a message box is open.
 */
#include "hosts/web/web_host.h"

#include "forms_runtime/program.h"
#include "hosts/web/design_json.h"
#include "hosts/web/page.h"
#include "hosts/web/pixels.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace forms::web {

Form* WebHost::formAt(int id) const
{
    return id >= 0 && static_cast<size_t>(id) < forms_.size() ? forms_[static_cast<size_t>(id)] : nullptr;
}

// Searches by address; -1 means the form never came through formCreated.
int WebHost::idOf(const Form& form) const
{
    auto at = std::find(forms_.begin(), forms_.end(), &form);
    return at == forms_.end() ? -1 : static_cast<int>(at - forms_.begin());
}

Control* WebHost::controlAt(int form, int control) const
{
    Form* f = formAt(form);
    if (!f || control < 0 || static_cast<size_t>(control) >= f->controls().size()) return nullptr;
    return f->controls()[static_cast<size_t>(control)].get();
}

namespace {
// Null gives -1, which is how sendFocus tells the page that nothing has the focus.
int indexOf(const Control* control)
{
    if (!control) return -1;
    const auto& controls = control->form().controls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].get() == control) return static_cast<int>(i);
    return -1;
}

std::string_view pictureOf(const Control& control)
{
    return control.kind() == ControlKind::Image ? static_cast<const Image&>(control).picture().resource : std::string_view();
}

// The cast to Captioned is valid just for the kinds listed, so a new kind with a caption has to be
// added here or the page gets an empty one.
std::string_view captionOf(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::Frame: return static_cast<const Captioned&>(control).caption();
    default: return {};
    }
}
}  // namespace

// Also true before attach() and after the program has ended, so callers that test it may use
// program_ without a null check.
bool WebHost::clockHeld() const { return !program_ || program_->modal() || program_->ended(); }

void WebHost::catchUpClock()
{
    if (!clockHeld()) program_->advanceTo(page_clock_now(), true);
}

void WebHost::press(int form, double x, double y)
{
    // The form is looked up first, so input with an unknown number does not move the clock either.
    Form* f = formAt(form);
    if (!f) return;
    catchUpClock();
    program_->press(*f, toTwips(x), toTwips(y));
}

void WebHost::move(int form, double x, double y)
{
    if (Form* f = formAt(form)) program_->move(*f, toTwips(x), toTwips(y));
}

void WebHost::hover(int form, double x, double y)
{
    if (Form* f = formAt(form)) program_->hover(*f, toTwips(x), toTwips(y));
}

void WebHost::release(int form, double x, double y)
{
    Form* f = formAt(form);
    if (!f) return;
    catchUpClock();
    program_->release(*f, toTwips(x), toTwips(y));
}

void WebHost::pointerLost(int form)
{
    if (Form* f = formAt(form)) program_->mouseGrabLost(*f);
}

void WebHost::key(int form, Key key)
{
    Form* f = formAt(form);
    if (!f) return;
    catchUpClock();
    bool firstKey = !keyboardUsed_;
    // Set before the key is handled, so that focus changes the key causes are already sent with
    // the ring.
    keyboardUsed_ = true;
    program_->key(*f, key);
    // The first key marks the focus where it stands, even where the key did not move it.
    if (firstKey && !program_->ended()) sendFocus(*f);
}

void WebHost::click(int form, int control)
{
    Control* c = controlAt(form, control);
    if (!c) return;
    catchUpClock();
    program_->click(*c);
}

void WebHost::focusControl(int form, int control)
{
    Control* c = controlAt(form, control);
    if (!c) return;
    program_->focusControl(*c);
    // Refused, the focus stays where it was: the page is told again where that is.
    sendFocus(c->form());
}

void WebHost::close(int form)
{
    if (Form* f = formAt(form)) program_->closeRequested(*f);
}

void WebHost::tick()
{
    // A wake-up that arrives while the clock is held is dropped, not saved; armClock, run from
    // showMessage or timersChanged, sets the next one.
    if (clockHeld()) return;
    program_->advanceTo(page_clock_now(), true);
}

void WebHost::formCreated(Form& form)
{
    // The form is stored first because idOf takes its number from this list. The page then gets
    // the form before any state of its controls, which refer to it by that number.
    forms_.push_back(&form);
    page_form_created(idOf(form), designJson(form).c_str());
    for (const auto& control : form.controls()) sendState(*control);
}

void WebHost::formVisibilityChanged(Form& form)
{
    page_form_shown(idOf(form), form.visible());
}

void WebHost::sendState(const Control& control)
{
    int form = idOf(control.form());
    // Timers have nothing to show. They still count in the numbering, since indexOf searches the
    // full list.
    if (form < 0 || control.kind() == ControlKind::Timer) return;
    // The views are copied into strings because they need not end in a null, which the page's C
    // strings do. The copies last until the call returns.
    page_control_state(form, indexOf(&control), control.visible(), toPixels(control.left()), toPixels(control.top()),
                       std::string(captionOf(control)).c_str(), std::string(pictureOf(control)).c_str(),
                       control.accessibleName().c_str());
}

void WebHost::controlChanged(Control& control, Property property)
{
    sendState(control);
    // The ring follows the control it marks when it moves or goes out of sight.
    if (property == Property::Geometry || property == Property::Visible) sendFocus(control.form());
}

// Sends the focus and the ring separately. The ring stays off until a key has been used. While the
// keyboard holds a picture over a target in this form, the ring marks that target instead of the
// focused control; a marked control that is not shown gives -1, though the focus itself is still
// sent.
void WebHost::sendFocus(const Form& form)
{
    int id = idOf(form);
    if (id < 0) return;
    const Control* marked = nullptr;
    if (keyboardUsed_) {
        Control* target = program_->keyboardDropTarget();
        marked = target && &target->form() == &form ? target : form.focus();
    }
    page_focus(id, indexOf(form.focus()), marked && marked->shown() ? indexOf(marked) : -1);
}

void WebHost::focusChanged(Form& form, Control*) { sendFocus(form); }

void WebHost::showMessage(std::string_view caption, std::string_view text)
{
    // The call returns once the box is closed, so the string copies outlive the wait.
    page_show_message(std::string(caption).c_str(), std::string(text).c_str());
    // The clock slept while the box was open; the core now lets the timers go on, once the
    // handler that opened the box has finished.
    armClock();
}

void WebHost::dragStarted(Image& source, Twips grabX, Twips grabY)
{
    // The size is kept from the start because dragMoved gets just a position, not the picture.
    Rect r = source.formRect();
    dragForm_ = &source.form();
    grabX_ = grabX;
    grabY_ = grabY;
    dragWidth_ = r.width;
    dragHeight_ = r.height;
    page_outline(idOf(*dragForm_), toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
    sendFocus(*dragForm_);
}

void WebHost::dragMoved(Form& form, Twips x, Twips y)
{
    if (&form != dragForm_) return;
    // Subtracting the grab point keeps the outline under the pointer where it was taken: grabbed
    // at 150, 150 twips with the pointer at 1500, 900, its corner is at 1350, 750, or 90, 50
    // pixels.
    page_outline(idOf(form), toPixels(x - grabX_), toPixels(y - grabY_), toPixels(dragWidth_), toPixels(dragHeight_));
    // A picture held by the keyboard moved on to another target: the ring goes with it.
    sendFocus(form);
}

void WebHost::dragEnded()
{
    // Cleared before the focus is sent, and remembered so that the ring can return to the focused
    // control. With no drag under way, just the outline is cleared.
    const Form* form = std::exchange(dragForm_, nullptr);
    page_outline(-1, 0, 0, 0, 0);
    if (form) sendFocus(*form);
}

void WebHost::announce(std::string_view text) { page_announce(std::string(text).c_str()); }

void WebHost::armClock()
{
    // The core gives a point in time, the page wants a delay. A tick due at 1200 when the clock
    // reads 1250 would give -50, which the page takes as sleep, so it is raised to 0 and runs at
    // once.
    std::optional<double> due = program_ && !program_->ended() ? program_->nextTimerDue() : std::nullopt;
    page_arm_clock(due ? std::max(0.0, *due - page_clock_now()) : -1.0);
}

void WebHost::timersChanged()
{
    // While a message box is open no tick may run; showMessage arms the clock again.
    if (!clockHeld()) armClock();
}

void WebHost::programEnded()
{
    // Puts the page to rest before telling it of the end: no wake-up pending and no outline left
    // from a drag that was cut short.
    page_arm_clock(-1);
    dragForm_ = nullptr;
    page_outline(-1, 0, 0, 0, 0);
    page_ended(program_ && program_->failed());
}

std::uint32_t WebHost::clockSeed()
{
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the milliseconds, so the seed wraps round about every 49.7
    // days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

// The same clock that advanceTo is fed from, so the core can compare the two times directly.
std::optional<double> WebHost::clockNow() { return page_clock_now(); }

}  // namespace forms::web
