#pragma once

#include "forms_runtime/design.h"

namespace lab {

// Form2, every control where it stands when the lab opens, with the 31 mutant pictures kept
// off the screen.
const forms::FormDesign& labDesign();

}  // namespace lab
