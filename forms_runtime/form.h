#pragma once
// A screen: one window built from its design, with its controls and their handlers.

#include "forms_runtime/control.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Program;

// The object a screen's code keeps for as long as its form lives: it looks the controls up
// once, and its members are the form's handlers.
class Screen {
public:
    virtual ~Screen() = default;
};

class Form {
public:
    // Builds every control of the design; raises DesignError if the design does not hold.
    Form(Program& program, const FormDesign& design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Program& program() const { return program_; }
    const FormDesign& design() const { return design_; }
    std::string_view name() const { return design_.name; }

    bool visible() const { return visible_; }
    // Showing a form not yet created creates it first (see Program).
    void setVisible(bool visible);
    // Passing from this screen to another: this one is hidden first, then the other is shown
    // (created on its first showing), so exactly one screen is visible afterwards. Neither
    // screen is reset.
    void switchTo(std::string_view other);

    // The control with the keyboard focus on this form; nullptr for none. Every showing of the
    // form gives it to the first control of the tab chain (tab_chain.h), a mouse press on a
    // button gives it to that button, and a focused control that leaves the chain (hidden, its
    // frame hidden, its drag gate shut) hands it on to the next control of the chain, never to
    // one the player alone may choose (ControlDesign::passesFocusTo).
    Control* focus() const { return focus_; }

    // The window's name for a screen reader; its caption until the game names it while the
    // form is wired.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }

    // Keeps the screen object whose members are this form's handlers.
    void keepScreen(std::unique_ptr<Screen> screen) { screen_ = std::move(screen); }

    // Controls by name, for wiring handlers; a missing name or the wrong class is a
    // DesignError, so a handler can never be wired to nothing.
    Control& control(std::string_view name) const;
    Label& label(std::string_view name) const;
    Image& image(std::string_view name) const;
    CommandButton& button(std::string_view name) const;
    Timer& timer(std::string_view name) const;
    Frame& frame(std::string_view name) const;
    Control* find(std::string_view name) const;

    // In design order: topmost first among windowed and among other controls.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }

    // The picture a control holds as designed, or one of the form's stored pictures.
    std::optional<Picture> designedPicture(std::string_view name) const;

    // Handlers, wired by control name; each checks the name and the class at once.
    void onClick(std::string_view control, Handler handler);
    void onDragDrop(std::string_view control, DropHandler handler);
    void onTimer(std::string_view timer, Handler handler);
    void onLoad(Handler handler) { load_ = std::move(handler); }
    const Handler& loadHandler() const { return load_; }

    // The control that takes the mouse at this place of the client area: the topmost
    // shown one that takes mouse input, windowed controls first; nullptr for the form.
    Control* controlAt(Twips x, Twips y) const;

private:
    friend class Program;
    friend class Keyboard;  // the focus is the keyboard's
    void setShown(bool visible) { visible_ = visible; }

    template <class T>
    T& typed(std::string_view name, ControlKind kind) const;

    Program& program_;
    const FormDesign& design_;
    bool visible_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Timer*> timers_;
    Handler load_;
    Control* focus_ = nullptr;
    std::string accessibleName_;
    // Declared last, so it is destroyed before the controls its members refer to.
    std::unique_ptr<Screen> screen_;
};

}  // namespace forms
