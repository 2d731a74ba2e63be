#pragma once
// The random draw that decides whether a shot hits or misses, the player's and the
// enemy's alike.

#include "forms_runtime/control.h"

namespace battle {

// Draws 0, 1 or 2 with equal chances, keeps it as the text of lastDraw, and starts the hit
// animation when the number read back is not 0 (two times in three), else the miss.
void startShot(forms::Label& lastDraw, forms::Timer& hit, forms::Timer& miss);

}  // namespace battle
