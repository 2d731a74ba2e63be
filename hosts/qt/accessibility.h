#pragma once
// What a screen reader learns of the windows: every role and name comes from the core, which
// has them from the game. A control the core names with nothing is decoration and is left
// out of the tree the screen reader walks, as are the drawn marks above the controls.

#include "forms_runtime/control.h"

class QWidget;

namespace forms {
class Form;
}

namespace forms::qt {

// A widget that shows a control; its accessible object reads the control.
class ControlView {
public:
    explicit ControlView(const Control& control) : control_(control), passedOver_(control.accessibleName().empty()) {}
    virtual ~ControlView() = default;
    const Control& control() const { return control_; }
    // Whether the screen reader was last told this is decoration.
    bool passedOver() const { return passedOver_; }
    void setPassedOver(bool passedOver) { passedOver_ = passedOver; }

private:
    const Control& control_;
    bool passedOver_;
};

// A mark drawn above the controls (the drag outline, the focus ring): it says nothing.
class DrawnMark {
public:
    virtual ~DrawnMark() = default;
};

// A widget that shows a whole form: the window a screen reader names for the player.
class FormView {
public:
    explicit FormView(const Form& form) : form_(form) {}
    virtual ~FormView() = default;
    const Form& form() const { return form_; }

private:
    const Form& form_;
};

// Installs the factories for the widgets above; safe to call more than once.
void installAccessibility();

// The control's name changed: a screen reader is told, and a control that turns from
// decoration into something said (or back) enters (or leaves) the tree.
void accessibleNameChanged(QWidget& widget);

}  // namespace forms::qt
