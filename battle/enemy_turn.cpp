#include "battle/enemy_turn.h"

#include "battle/counters.h"
#include "battle/hit_or_miss.h"

namespace battle {

namespace {
constexpr double kMovePointsPerTurn = 10;
}

void wireEnemyTurn(forms::Form& form)
{
    forms::Label& lastDraw = form.label("Label14");
    forms::Label& movePoints = form.label("Label13");
    forms::Timer& hit = form.timer("Timer7");
    forms::Timer& miss = form.timer("Timer8");
    form.onClick("Command5", [&lastDraw, &movePoints, &hit, &miss] {
        // A bullet already in flight goes on: enabling its running timer starts no second one.
        startShot(lastDraw, hit, miss);
        counters::add(movePoints, kMovePointsPerTurn);
    });
}

}  // namespace battle
