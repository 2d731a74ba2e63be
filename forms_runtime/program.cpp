#include "forms_runtime/program.h"

#include "forms_runtime/errors.h"
#include "forms_runtime/tab_chain.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {
// Keeps the count of open message boxes right however the box is left.
struct ModalScope {
    explicit ModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~ModalScope() { --depth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    int& depth_;
};
}  // namespace

Program::Program(Host& host, std::string_view messageCaption) : host_(host), messageCaption_(messageCaption) {}
Program::~Program() = default;

void Program::addForm(FormDefinition definition)
{
    if (!definition.design) throw DesignError("a form without a design");
    for (const Slot& s : slots_)
        if (s.definition.design->name == definition.design->name)
            throw DesignError("two forms named " + std::string(definition.design->name));
    slots_.push_back({definition, nullptr});
}

void Program::start(std::string_view firstForm)
{
    firstForm_ = firstForm;
    dispatch([&] { setFormVisible(firstForm, true); });
}

Program::Slot& Program::slot(std::string_view name)
{
    for (Slot& s : slots_)
        if (s.definition.design->name == name) return s;
    throw RuntimeError("no form named " + std::string(name));
}

Form* Program::findForm(std::string_view name) const
{
    for (const Slot& s : slots_)
        if (s.definition.design->name == name) return s.form.get();
    return nullptr;
}

const FormDesign* Program::design(std::string_view name) const
{
    for (const Slot& s : slots_)
        if (s.definition.design->name == name) return s.definition.design;
    return nullptr;
}

std::vector<std::string_view> Program::formNames() const
{
    std::vector<std::string_view> names;
    for (const Slot& s : slots_) names.push_back(s.definition.design->name);
    return names;
}

Form& Program::create(Slot& s)
{
    s.form = std::make_unique<Form>(*this, *s.definition.design);
    Form& form = *s.form;
    if (s.definition.wire) s.definition.wire(form);
    host_.formCreated(form);
    if (form.loadHandler()) form.loadHandler()();
    return form;
}

void Program::setFormVisible(std::string_view name, bool visible)
{
    Slot& s = slot(name);
    if (!s.form) {
        if (!visible) return;  // hiding a screen never shown leaves it uncreated
        create(s);
        if (ended_) return;
    }
    if (s.form->visible() == visible) return;
    if (!visible && dragSource_ && &dragSource_->form() == s.form.get()) cancelDrag();
    Form& form = *s.form;
    form.setShown(visible);
    // Every showing starts the focus afresh: the button last pressed to leave the screen
    // must not be the one Enter presses on coming back.
    if (visible) form.focus_ = nextInOrder(tabChain(form), nullptr, 1, &Control::takesFocus);
    host_.formVisibilityChanged(form);
    if (visible) host_.focusChanged(form, form.focus_);
}

void Program::dispatch(const std::function<void()>& event)
{
    if (ended_) return;
    try {
        event();
    } catch (const ProgramEnded&) {
    } catch (const RuntimeError& error) {
        // The runtime's own report, then the end: no handler of the game catches errors.
        if (!ended_) {
            failed_ = true;
            cancelDrag();
            std::string text = "Ошибка выполнения: ";
            text += error.what();
            {
                ModalScope scope(modal_);  // the report is a message box like any other
                host_.showMessage(messageCaption_, text);
            }
            endWithoutUnwinding();
        }
    }
}

void Program::press(Form& form, Twips x, Twips y)
{
    dispatch([&] {
        if (!form.visible() || modal_) return;
        // A press while a drag is held: the button was let go where the program could not see
        // it, so that drag can no longer drop.
        cancelDrag();
        Control* target = form.controlAt(x, y);
        pressed_ = target;
        // A button takes the focus from the mouse, as on any desktop.
        if (target && target->kind() == ControlKind::CommandButton) setFocus(form, target);
        if (target && target->kind() == ControlKind::Image) {
            auto& image = static_cast<Image&>(*target);
            if (image.dragMode() == 1) startDrag(image, x, y);
        }
    });
}

void Program::startDrag(Image& source, Twips x, Twips y)
{
    dragSource_ = &source;
    pressed_ = nullptr;
    Rect r = source.formRect();
    host_.dragStarted(source, x - r.left, y - r.top);
}

void Program::move(Form& form, Twips x, Twips y)
{
    dispatch([&] {
        // A picture the keyboard holds stays over its drop target, wherever the mouse goes.
        if (dragSource_ && !keyboardHeld_ && &dragSource_->form() == &form) host_.dragMoved(form, x, y);
    });
}

void Program::hover(Form&, Twips, Twips)
{
    // No button is held: whatever press the program saw has been let go unseen. The mouse
    // never held what the keyboard holds.
    pressed_ = nullptr;
    if (!keyboardHeld_) cancelDrag();
}

void Program::mouseGrabLost(Form& form)
{
    if (pressed_ && &pressed_->form() == &form) pressed_ = nullptr;
    if (dragSource_ && &dragSource_->form() == &form) cancelDrag();
}

void Program::cancelDrag()
{
    if (!dragSource_) return;
    dragSource_ = nullptr;
    keyboardHeld_ = false;
    dropTarget_ = nullptr;
    host_.dragEnded();
}

void Program::dropAt(Form& form, Twips x, Twips y)
{
    Image* source = std::exchange(dragSource_, nullptr);
    keyboardHeld_ = false;
    dropTarget_ = nullptr;
    host_.dragEnded();
    if (&source->form() != &form || !form.visible()) return;
    // The drop goes to whatever is topmost at that place; the source never moves.
    Control* target = form.controlAt(x, y);
    if (target && target->dropHandler()) target->dropHandler()(*source);
}

void Program::release(Form& form, Twips x, Twips y)
{
    dispatch([&] {
        Control* pressed = std::exchange(pressed_, nullptr);
        // A release drops only what the mouse holds; the keyboard's picture waits for its key.
        if (dragSource_ && !keyboardHeld_) return dropAt(form, x, y);
        if (!pressed || !form.visible() || form.controlAt(x, y) != pressed) return;
        if (pressed->clickHandler()) pressed->clickHandler()();
    });
}

void Program::click(Control& control)
{
    dispatch([&] {
        if (modal_ || !control.form().visible() || !control.shown()) return;
        if (control.clickHandler()) control.clickHandler()();
    });
}

Timer* Program::nextDueTimer(double limit) const
{
    Timer* best = nullptr;
    for (const Slot& s : slots_) {
        if (!s.form) continue;
        // Strictly earlier only: of the timers due at one moment the first in design order
        // (Timer1 before Timer2) runs first.
        for (Timer* t : s.form->timers())
            if (t->enabled() && t->due() <= limit && (!best || t->due() < best->due())) best = t;
    }
    return best;
}

std::optional<double> Program::nextTimerDue() const
{
    if (ended_) return std::nullopt;
    std::optional<double> due;
    for (const Slot& s : slots_) {
        if (!s.form) continue;
        for (Timer* t : s.form->timers())
            if (t->enabled() && (!due || t->due() < *due)) due = t->due();
    }
    return due;
}

void Program::advanceTo(double now, bool catchUp)
{
    // No tick runs inside a message box: the handler that opened it has not finished.
    if (modal_ || ended_ || now < now_) return;
    dispatch([&] {
        while (!ended_ && !modal_) {
            Timer* timer = nextDueTimer(now);
            if (!timer) break;
            if (catchUp && now - timer->due() >= timer->interval()) timer->scheduleAt(now);
            now_ = timer->due();
            timer->scheduleAt(now_ + timer->interval());
            if (timer->tickHandler()) timer->tickHandler()();
        }
        if (!modal_) now_ = std::max(now_, now);
    });
    host_.timersChanged();
}

void Program::messageBox(std::string_view text)
{
    // The box takes the mouse: the release that ends the drag would land in it, or in
    // nothing, and never mean a drop.
    cancelDrag();
    {
        ModalScope scope(modal_);
        host_.showMessage(messageCaption_, text);
    }
    // The program ended while the box was open (its window closed from outside): nothing
    // after the end runs, not even the rest of the handler that opened the box.
    if (ended_) throw ProgramEnded{};
    // Time went on while the box was open, though no tick ran: a timer the handler enables
    // next must wait its whole interval from now, not from before the box.
    if (auto now = host_.clockNow(); now && *now > now_) now_ = *now;
}

void Program::endAndUnwind()
{
    endWithoutUnwinding();
    throw ProgramEnded{};
}

void Program::endWithoutUnwinding()
{
    if (ended_) return;
    ended_ = true;
    dragSource_ = nullptr;
    keyboardHeld_ = false;
    dropTarget_ = nullptr;
    pressed_ = nullptr;
    host_.programEnded();
}

void Program::closeRequested(Form&) { endWithoutUnwinding(); }

void Program::controlChanged(Control& control, Property property)
{
    // A drag whose source has just been hidden (itself or its frame), or made undraggable,
    // ends with no drop: what may be dragged is the game's gate on what may be dropped.
    if (dragSource_) {
        bool sourceGone = property == Property::Visible && !dragSource_->shown();
        bool gateShut = property == Property::DragMode && &control == dragSource_ && dragSource_->dragMode() != 1;
        if (sourceGone || gateShut) cancelDrag();
    }
    host_.controlChanged(control, property);
    if (property == Property::Visible || property == Property::DragMode) keepKeyboardInChain(control);
    // Names that follow the state are asked again after every change of what they can read.
    if (property == Property::Caption || property == Property::Picture)
        for (const auto& c : control.form().controls()) c->refreshName();
}

void Program::timerEnabledChanged(Timer&) { host_.timersChanged(); }

}  // namespace forms
