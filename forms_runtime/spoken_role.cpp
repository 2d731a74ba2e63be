/*
 * Maps a control's kind, and for pictures and labels whether they can take the focus, to the role
 * a screen reader is given.
 */
#include "forms_runtime/spoken_role.h"

namespace forms {

bool mayTakeFocus(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::CommandButton: return true;
    // Reads the design's drag mode, so the answer stays the same while the program runs; a label's
    // answer depends on its click handler instead.
    case ControlKind::Image: return control.design().dragMode == 1;
    case ControlKind::Label: return bool(control.clickHandler());
    default: return false;
    }
}

SpokenRole spokenRole(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::CommandButton: return SpokenRole::Button;
    case ControlKind::Frame: return SpokenRole::Group;
    case ControlKind::Label: return mayTakeFocus(control) ? SpokenRole::Button : SpokenRole::Text;
    case ControlKind::Image: return mayTakeFocus(control) ? SpokenRole::Button : SpokenRole::Graphic;
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Timer: break;
    }
    return SpokenRole::Graphic;
}

}  // namespace forms
