#pragma once

#include "forms_runtime/design.h"

namespace battle {

// Form3 as the form designer left it: the duel's window with every control at its start.
extern const forms::FormDesign kForm3;

}  // namespace battle
