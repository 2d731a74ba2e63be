#include "battle/shots.h"

#include "battle/ammunition.h"

namespace battle {

namespace {
// Whether the table has a shot for the timer, doing damage or none. It walks the table itself
// rather than comparing shotOf()'s pointer with null: GCC's UndefinedBehaviorSanitizer makes
// that comparison no constant expression, and the sanitizer build would not compile.
constexpr bool hasShot(std::string_view timer, bool damages)
{
    for (const Shot& shot : kShots)
        if (shot.timer == timer) return damages ? shot.damage > 0 : shot.damage == 0;
    return false;
}

constexpr bool everyKindHasItsTwoShots()
{
    for (const Ammunition& kind : kAmmunition)
        if (!hasShot(kind.hitTimer, true) || !hasShot(kind.missTimer, false)) return false;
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
