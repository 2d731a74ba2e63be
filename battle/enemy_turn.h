#pragma once

#include "forms_runtime/form.h"

namespace battle {

// "Ход врага": the robot shoots back with a draw of its own, and the player gets 10 more
// move points. It checks nothing and works in every state of the catapult.
void wireEnemyTurn(forms::Form& form);

}  // namespace battle
