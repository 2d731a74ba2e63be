/*
 * Turns a form's design into live controls and answers every later question about them by name or
 * by place. The constructor checks the design while building, so a broken one ends in a
 * DesignError before the form can be used. Name lookups go through find(): control() adds the
 * check that the name exists, and typed() the check of the class. The on... methods store handlers
 * on the controls, and controlAt() picks the control under the mouse. Showing and hiding are
 * passed on to the Program.
 */
#include "forms_runtime/form.h"

#include "forms_runtime/errors.h"
#include "forms_runtime/program.h"

namespace forms {

namespace {
std::unique_ptr<Control> makeControl(Form& form, const ControlDesign& d, Frame* container)
{
    switch (d.kind) {
    case ControlKind::CommandButton: return std::make_unique<CommandButton>(form, d, container);
    case ControlKind::Label: return std::make_unique<Label>(form, d, container);
    case ControlKind::Image: return std::make_unique<Image>(form, d, container);
    case ControlKind::Timer: return std::make_unique<Timer>(form, d, container);
    case ControlKind::Frame: return std::make_unique<Frame>(form, d, container);
    case ControlKind::Line: return std::make_unique<Line>(form, d, container);
    case ControlKind::Shape: return std::make_unique<Shape>(form, d, container);
    }
    // Reached only with a kind outside the cases above, such as one cast from a number.
    throw DesignError("unknown control class");
}
}  // namespace

// The form keeps a reference to the design, not a copy, so the design must outlive it.
Form::Form(Program& program, const FormDesign& design)
    : program_(program), design_(design), accessibleName_(design.caption)
{
    std::string where = std::string(design.name) + ": ";
    for (const ControlDesign& d : design.controls) {
        if (d.name.empty()) throw DesignError(where + "a control has no name");
        // find() sees only the controls built so far, so the second of two equal names is the one
        // refused.
        if (find(d.name)) throw DesignError(where + "two controls named " + std::string(d.name));
        Frame* container = nullptr;
        if (!d.container.empty()) {
            // A frame must come before the controls it holds, so that they can be placed in it.
            Control* holder = find(d.container);
            if (!holder || holder->kind() != ControlKind::Frame)
                throw DesignError(where + std::string(d.name) + " is in " + std::string(d.container) +
                                  ", which is no frame listed before it");
            container = static_cast<Frame*>(holder);
        }
        if (d.dragMode != 0 && d.dragMode != 1) throw DesignError(where + std::string(d.name) + ": DragMode is 0 or 1");
        if (!d.picture.empty() && d.kind != ControlKind::Image)
            throw DesignError(where + std::string(d.name) + ": only an Image holds a picture");
        auto control = makeControl(*this, d, container);
        // The plain pointer is taken before the move below empties `control`; the Timer itself
        // stays where it is, so the pointer remains good.
        if (control->kind() == ControlKind::Timer) timers_.push_back(static_cast<Timer*>(control.get()));
        controls_.push_back(std::move(control));
    }
    // Checked once all controls exist, since a control may pass the focus to one listed after it.
    // Keyboard::onwardFrom relies on this and uses the found control without a null check.
    for (const ControlDesign& d : design.controls)
        if (!d.passesFocusTo.empty() && !find(d.passesFocusTo))
            throw DesignError(where + std::string(d.name) + " passes the focus to " + std::string(d.passesFocusTo) +
                              ", which the form lacks");
    // designedPicture() takes one name for both kinds, so a shared name would be ambiguous.
    for (const StoredPicture& p : design.pictureStore)
        if (find(p.name)) throw DesignError(where + std::string(p.name) + " is both a control and a stored picture");
}

void Form::setVisible(bool visible) { program_.setFormVisible(name(), visible); }

void Form::switchTo(std::string_view other)
{
    setVisible(false);
    program_.setFormVisible(other, true);
}

Control* Form::find(std::string_view name) const
{
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Control& Form::control(std::string_view name) const
{
    Control* c = find(name);
    if (!c) throw DesignError(std::string(this->name()) + " has no control " + std::string(name));
    return *c;
}

// The static_cast is sound only because the kind is compared first, so each caller must pass the
// kind that belongs to T.
template <class T>
T& Form::typed(std::string_view name, ControlKind kind) const
{
    Control& c = control(name);
    if (c.kind() != kind)
        throw DesignError(std::string(this->name()) + "." + std::string(name) + " is a " +
                          std::string(kindName(c.kind())) + ", not a " + std::string(kindName(kind)));
    return static_cast<T&>(c);
}

Label& Form::label(std::string_view name) const { return typed<Label>(name, ControlKind::Label); }
Image& Form::image(std::string_view name) const { return typed<Image>(name, ControlKind::Image); }
CommandButton& Form::button(std::string_view name) const { return typed<CommandButton>(name, ControlKind::CommandButton); }
Timer& Form::timer(std::string_view name) const { return typed<Timer>(name, ControlKind::Timer); }
Frame& Form::frame(std::string_view name) const { return typed<Frame>(name, ControlKind::Frame); }

// Works from the design alone, with no form built. An Image designed without a picture still gives
// a Picture, with an empty resource; nullopt means that no Image or stored picture has the name.
std::optional<Picture> designedPicture(const FormDesign& design, std::string_view name)
{
    for (const ControlDesign& d : design.controls)
        if (d.name == name && d.kind == ControlKind::Image) return Picture{d.picture};
    for (const StoredPicture& p : design.pictureStore)
        if (p.name == name) return Picture{p.resource};
    return std::nullopt;
}

// The forms:: prefix is needed: inside the class the plain name finds this member, which hides the
// free function.
std::optional<Picture> Form::designedPicture(std::string_view name) const { return forms::designedPicture(design_, name); }

void Form::onClick(std::string_view name, Handler handler)
{
    Control& c = control(name);
    if (c.kind() != ControlKind::CommandButton && c.kind() != ControlKind::Label)
        throw DesignError(std::string(this->name()) + "." + std::string(name) + " has no Click event");
    c.setClickHandler(std::move(handler));
}

void Form::onDragDrop(std::string_view name, DropHandler handler)
{
    Control& c = control(name);
    // A button takes the mouse but is still refused as a drop target.
    if (!c.takesMouse() || c.kind() == ControlKind::CommandButton)
        throw DesignError(std::string(this->name()) + "." + std::string(name) + " takes no drop");
    c.setDropHandler(std::move(handler));
}

void Form::onTimer(std::string_view name, Handler handler) { timer(name).setTickHandler(std::move(handler)); }

Control* Form::controlAt(Twips x, Twips y) const
{
    auto hit = [&](const Control& c) { return c.shown() && c.takesMouse() && c.formRect().contains(x, y); };
    // Windowed controls first: a frame passes the mouse to what it holds, or takes it itself.
    for (const auto& c : controls_) {
        // Controls inside a frame are skipped here and reached only through their frame, so a
        // frame that is not hit hides them from the mouse.
        if (!c->windowed() || c->container() || !hit(*c)) continue;
        if (c->kind() == ControlKind::Frame) {
            for (const auto& inner : controls_)
                if (inner->container() == c.get() && inner->windowed() && hit(*inner)) return inner.get();
            for (const auto& inner : controls_)
                if (inner->container() == c.get() && !inner->windowed() && hit(*inner)) return inner.get();
        }
        // The first windowed hit ends the search, so windowless controls under it, even ones
        // listed earlier in the design, do not get the mouse.
        return c.get();
    }
    for (const auto& c : controls_)
        if (!c->windowed() && !c->container() && hit(*c)) return c.get();
    return nullptr;
}

}  // namespace forms
