#pragma once

#include "forms_runtime/program.h"

namespace lab {

// Form2, the mutation lab.
forms::FormDefinition labScreen();

}  // namespace lab
