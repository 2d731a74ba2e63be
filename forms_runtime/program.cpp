#include "forms_runtime/program.h"

#include "forms_runtime/errors.h"

namespace forms {

Program::Program(Host& host, std::string_view messageCaption)
    : host_(host),
      boxes_(host, messageCaption),
      pointer_(host),
      clock_(screens_, boxes_, end_),
      news_(host, clock_),
      keyboard_(host, pointer_, news_)
{
}
Program::~Program() = default;

void Program::start(std::string_view firstForm)
{
    screens_.setFirst(firstForm);
    dispatch([&] { setFormVisible(firstForm, true); });
}

void Program::setFormVisible(std::string_view name, bool visible)
{
    Form* form = screens_.find(name);
    if (!form) {
        screens_.requireKnown(name);
        if (!visible) return;  // hiding a screen never shown leaves it uncreated
        form = &screens_.create(name, *this);
        host_.formCreated(*form);
        if (form->loadHandler()) form->loadHandler()();
        if (end_.ended()) return;
    }
    if (form->visible() == visible) return;
    if (!visible && pointer_.heldOn(*form)) pointer_.cancelDrag();
    if (!visible) news_.hidden(*form);
    form->setShown(visible);
    // Every showing starts the focus afresh: the button last pressed to leave the screen
    // must not be the one Enter presses on coming back.
    if (visible) keyboard_.startFocus(*form);
    host_.formVisibilityChanged(*form);
    if (!visible) return;
    host_.focusChanged(*form, form->focus());
    news_.shown(*form);
}

void Program::dispatch(const std::function<void()>& event)
{
    if (end_.ended()) return;
    // Whether news is still true is judged event by event.
    struct Event {
        News& news;
        explicit Event(News& n) : news(n) { news.eventBegan(); }
        ~Event() { news.eventEnded(); }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
    } within(news_);
    try {
        event();
    } catch (const ProgramEnded&) {
    } catch (const RuntimeError& error) {
        // The runtime's own report, then the end: no handler of the game catches errors.
        if (!end_.ended()) {
            end_.fail();
            pointer_.cancelDrag();
            std::string text = "Ошибка выполнения: ";
            text += error.what();
            boxes_.show(text);  // the report is a message box like any other
            endWithoutUnwinding();
        }
    }
}

void Program::press(Form& form, Twips x, Twips y)
{
    dispatch([&] {
        if (!form.visible() || boxes_.modal()) return;
        Control* target = pointer_.press(form, x, y);
        // A button takes the focus from the mouse, as on any desktop.
        if (target && target->kind() == ControlKind::CommandButton) keyboard_.setFocus(form, target);
    });
}

void Program::move(Form& form, Twips x, Twips y)
{
    dispatch([&] { pointer_.move(form, x, y); });
}

void Program::hover(Form&, Twips, Twips) { pointer_.hover(); }

void Program::mouseGrabLost(Form& form) { pointer_.grabLost(form); }

void Program::release(Form& form, Twips x, Twips y)
{
    dispatch([&] { pointer_.release(form, x, y); });
}

void Program::click(Control& control)
{
    dispatch([&] {
        if (boxes_.modal() || !control.form().visible() || !control.shown()) return;
        if (control.clickHandler()) control.clickHandler()();
    });
}

void Program::key(Form& form, Key key)
{
    dispatch([&] {
        // A message box takes the keys while it is open.
        if (!form.visible() || boxes_.modal()) return;
        keyboard_.key(form, key);
    });
}

void Program::advanceTo(double now, bool catchUp)
{
    // No tick runs inside a message box: the handler that opened it has not finished.
    if (boxes_.modal() || end_.ended() || now < clock_.now()) return;
    dispatch([&] { clock_.runUntil(now, catchUp); });
    host_.timersChanged();
}

void Program::messageBox(std::string_view text)
{
    // The box takes the mouse: the release that ends the drag would land in it, or in
    // nothing, and never mean a drop.
    pointer_.cancelDrag();
    boxes_.show(text);
    // The program ended while the box was open (its window closed from outside): nothing
    // after the end runs, not even the rest of the handler that opened the box.
    if (end_.ended()) throw ProgramEnded{};
    // Time went on while the box was open, though no tick ran: a timer the handler enables
    // next must wait its whole interval from now, not from before the box.
    if (auto now = host_.clockNow()) clock_.catchUpWith(*now);
}

void Program::endAndUnwind()
{
    endWithoutUnwinding();
    throw ProgramEnded{};
}

void Program::endWithoutUnwinding()
{
    if (!end_.end()) return;
    pointer_.forget();
    host_.programEnded();
}

void Program::closeRequested(Form&) { endWithoutUnwinding(); }

void Program::controlChanged(Control& control, Property property)
{
    pointer_.controlChanged(control, property);
    news_.controlChanged(control.form());
    host_.controlChanged(control, property);
    if (property == Property::Visible || property == Property::DragMode) keyboard_.keepInChain(control);
    // Names that follow the state are asked again after every change of what they can read.
    if (property == Property::Caption || property == Property::Picture)
        for (const auto& c : control.form().controls()) c->refreshName();
}

void Program::timerEnabledChanged(Timer&) { host_.timersChanged(); }

}  // namespace forms
