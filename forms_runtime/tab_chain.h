#pragma once
// The order in which the keyboard visits a form's controls: the tab chain, and the order a
// picture held by the keyboard visits its drop targets in.

#include "forms_runtime/control.h"

#include <functional>
#include <vector>

namespace forms {

class Form;

// Controls with a tab index come first, in its order (the designs give one to every button);
// then the rest as a page is read: by rows from the top, each row from the left, a row taking
// in every control whose middle lies level with its first one.
void sortInTabOrder(std::vector<Control*>& controls);

// Every control of the form that can be in the chain (buttons, pictures, labels), whether it
// takes the focus now or not, in tab order: a control that leaves the chain keeps its place
// in it, so the focus can move on to the one after it.
std::vector<Control*> tabChain(const Form& form);

// The first control after `from` in `order`, going forward (step 1) or back (step -1) and
// round from the end to the start, that `wanted` accepts; from nullptr, the first (or last)
// one. `from` itself is the last one tried. nullptr when none is accepted.
Control* nextInOrder(const std::vector<Control*>& order, const Control* from, int step,
                     const std::function<bool(const Control&)>& wanted);

}  // namespace forms
