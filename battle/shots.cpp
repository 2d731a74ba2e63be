#include "battle/shots.h"

#include "battle/ammunition.h"

namespace battle {

namespace {
constexpr bool everyKindHasItsTwoShots()
{
    for (const Ammunition& kind : kAmmunition)
        if (!shotOf(kind.hitTimer) || !shotOf(kind.missTimer) || shotOf(kind.hitTimer)->damage <= 0 ||
            shotOf(kind.missTimer)->damage != 0)
            return false;
    return true;
}
// A kind whose timers were missing from the table would load and never fly.
static_assert(everyKindHasItsTwoShots());
}  // namespace

bool stillFlying(const Shot& shot, const forms::Image& picture)
{
    forms::Twips at = shot.test == Coordinate::Left ? picture.left() : picture.top();
    return shot.flying == StillFlyingWhile::Below ? at < shot.threshold : at > shot.threshold;
}

void moveBy(forms::Image& picture, const Step& step)
{
    if (step.dTop)
        picture.move(picture.left() + step.dLeft, picture.top() + *step.dTop);
    else
        picture.move(picture.left() + step.dLeft);
}

}  // namespace battle
