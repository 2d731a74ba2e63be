#pragma once

#include "forms_runtime/design.h"

namespace battle {

// Form3, the duel's window with every control where it stands when the battle opens.
const forms::FormDesign& battleDesign();

}  // namespace battle
