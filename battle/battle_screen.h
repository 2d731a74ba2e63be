#pragma once

#include "forms_runtime/program.h"

namespace battle {

// Form3, the catapult battle.
forms::FormDefinition battleScreen();

}  // namespace battle
