#include "battle/shots.h"

#include "battle/ammunition.h"
#include "battle/damage_stages.h"
#include "battle/lives.h"
#include "battle/roles.h"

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

// The damage a hit on this life does; 0 when no shot hits it, the largest when several do.
constexpr double largestHitOn(std::string_view life)
{
    double largest = 0;
    for (const Shot& shot : kShots)
        if (shot.targetLife == life && shot.damage > largest) largest = shot.damage;
    return largest;
}

// The defeat comes at exactly 0 and the robot's hits take a fixed amount: from any other
// start the player's life would step over 0 and the robot could never win.
constexpr bool playerFallsToExactlyZero()
{
    for (const Shot& shot : kShots) {
        if (shot.targetLife != roles::kPlayerLife) continue;
        const double hits = kPlayerStartLife / shot.damage;
        if (shot.damage <= 0 || hits != static_cast<double>(static_cast<long>(hits))) return false;
    }
    return largestHitOn(roles::kPlayerLife) > 0;
}
static_assert(playerFallsToExactlyZero(),
              "kPlayerStartLife (lives.h) is no whole number of the robot's hits (Timer7's damage): the player could not lose");

// A hit larger than a damage stage's band could carry the life over a whole stage, whose
// picture would then never show, and the next stage would hide a picture that is not shown.
static_assert(largestHitOn(roles::kEnemyLife) < kStageBand,
              "a player's hit takes more than a damage stage's band (damage_stages.h): a stage could be skipped");
}  // namespace

void moveBy(forms::Image& picture, const Step& step)
{
    Place to = after(step, {picture.left(), picture.top()});
    picture.move(to.left, to.top);
}

}  // namespace battle
