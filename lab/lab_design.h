#pragma once

#include "forms_runtime/design.h"

namespace lab {

// Form2 as the designer laid it out, with the 31 mutant pictures kept off the screen.
const forms::FormDesign& labDesign();

}  // namespace lab
