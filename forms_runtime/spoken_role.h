#pragma once
// What a screen reader is told each control is. Every host turns these into its own
// platform's roles, so a control is the same thing to a reader on the desktop and in a page.

#include "forms_runtime/control.h"

#include <cstdint>

namespace forms {

enum class SpokenRole : std::uint8_t { Button, Group, Text, Graphic };

// Whether a control can ever take the keyboard focus: a button, a picture designed to be
// dragged, a label that can be clicked. Such a picture or label is read as a button: Space or
// Enter does something to it.
bool mayTakeFocus(const Control& control);

SpokenRole spokenRole(const Control& control);

}  // namespace forms
