#pragma once

#include "forms_runtime/design.h"

namespace app {

// Form1, the main menu, every control where it stands when the program starts.
const forms::FormDesign& mainMenuDesign();

}  // namespace app
