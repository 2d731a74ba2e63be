#pragma once

#include "forms_runtime/program.h"

namespace app {

// Form1, the main menu.
forms::FormDefinition mainMenuScreen();

}  // namespace app
