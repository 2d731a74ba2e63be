#pragma once

#include "forms_runtime/design.h"

namespace battle {

// Form3, the duel's window with every control where it stands when the battle opens.
extern const forms::FormDesign kForm3;

}  // namespace battle
