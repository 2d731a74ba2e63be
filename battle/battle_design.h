#pragma once

#include "forms_runtime/design.h"

namespace battle {

// Every animation steps once per this many milliseconds: the Interval of all eight timers.
inline constexpr int kTickInterval = 25;

// Form3, the duel's window with every control where it stands when the battle opens.
extern const forms::FormDesign kForm3;

}  // namespace battle
