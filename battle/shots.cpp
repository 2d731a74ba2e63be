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

void moveBy(forms::Image& picture, const Step& step)
{
    Place to = after(step, {picture.left(), picture.top()});
    picture.move(to.left, to.top);
}

}  // namespace battle
