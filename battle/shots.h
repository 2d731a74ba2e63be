#pragma once
// The eight shot animations: one rule for every tick, one table row per timer.

#include "battle/roles.h"
#include "forms_runtime/control.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace battle {

// Every animation steps once per this many milliseconds: the Interval of all eight timers.
inline constexpr int kTickInterval = 25;

enum class Coordinate : std::uint8_t { Left, Top };
enum class StillFlyingWhile : std::uint8_t { Below, Above };

// Offsets are relative to where the picture stands; a step without dTop moves Left alone.
struct Step {
    forms::Twips dLeft;
    std::optional<forms::Twips> dTop;
};

// The kind a player's shot belongs to (its loaded catapult) is the one whose hitTimer or
// missTimer runs it (ammunitionFiredBy); the enemy's bullet has none.
struct Shot {
    std::string_view timer;
    std::string_view picture;
    // The picture flies while this coordinate of it is below (above) the threshold; the
    // tick that finds it no longer so is the landing.
    Coordinate test;
    StillFlyingWhile flying;
    forms::Twips threshold;
    Step flight;  // every flying tick
    Step back;    // the landing tick, once
    double damage = 0;              // 0 for a miss
    std::string_view targetLife{};  // empty for a miss
    bool defeatTest = false;   // the enemy's hit tests the player's life on every tick
    bool victoryTest = false;  // the player's shots end their ticks with the victory test
};

inline constexpr Shot kShots[] = {
    {.timer = roles::stone::kHitTimer, .picture = roles::stone::kPiece, .test = Coordinate::Left, .flying = StillFlyingWhile::Below,
     .threshold = 5500, .flight = {.dLeft = 200}, .back = {.dLeft = -4100},
     .damage = 40, .targetLife = roles::kEnemyLife, .victoryTest = true},  // stone, hit
    {.timer = roles::stone::kMissTimer, .picture = roles::stone::kPiece, .test = Coordinate::Top, .flying = StillFlyingWhile::Above,
     .threshold = 0, .flight = {.dLeft = 200, .dTop = -100}, .back = {.dLeft = -2300, .dTop = 1150}, .victoryTest = true},  // stone, miss
    {.timer = roles::tomato::kHitTimer, .picture = roles::tomato::kPiece, .test = Coordinate::Left, .flying = StillFlyingWhile::Below,
     .threshold = 5500, .flight = {.dLeft = 200}, .back = {.dLeft = -4100},
     .damage = 15, .targetLife = roles::kEnemyLife, .victoryTest = true},  // tomato, hit
    {.timer = roles::tomato::kMissTimer, .picture = roles::tomato::kPiece, .test = Coordinate::Top, .flying = StillFlyingWhile::Above,
     .threshold = 0, .flight = {.dLeft = 200, .dTop = -100}, .back = {.dLeft = -2300, .dTop = 1150}, .victoryTest = true},  // tomato, miss
    {.timer = roles::egg::kHitTimer, .picture = roles::egg::kPiece, .test = Coordinate::Left, .flying = StillFlyingWhile::Below,
     .threshold = 5500, .flight = {.dLeft = 200}, .back = {.dLeft = -4100},
     .damage = 10, .targetLife = roles::kEnemyLife, .victoryTest = true},  // egg, hit
    {.timer = roles::egg::kMissTimer, .picture = roles::egg::kPiece, .test = Coordinate::Top, .flying = StillFlyingWhile::Above,
     .threshold = 0, .flight = {.dLeft = 200, .dTop = -100}, .back = {.dLeft = -2300, .dTop = 1150}, .victoryTest = true},  // egg, miss
    {.timer = roles::kEnemyHitTimer, .picture = roles::kEnemyBullet, .test = Coordinate::Top, .flying = StillFlyingWhile::Below,
     .threshold = 1850, .flight = {.dLeft = -500, .dTop = 100}, .back = {.dLeft = 4000, .dTop = -800},
     .damage = 50, .targetLife = roles::kPlayerLife, .defeatTest = true},  // enemy, hit
    {.timer = roles::kEnemyMissTimer, .picture = roles::kEnemyBullet, .test = Coordinate::Left, .flying = StillFlyingWhile::Above,
     .threshold = 500, .flight = {.dLeft = -300}, .back = {.dLeft = 4800}},  // enemy, miss
};

// The row of this timer; nullptr for a timer no shot runs.
constexpr const Shot* shotOf(std::string_view timer)
{
    for (const Shot& shot : kShots)
        if (shot.timer == timer) return &shot;
    return nullptr;
}

// Whether a picture standing here is still in flight, before this tick moves it.
constexpr bool stillFlying(const Shot& shot, forms::Twips left, forms::Twips top)
{
    forms::Twips at = shot.test == Coordinate::Left ? left : top;
    return shot.flying == StillFlyingWhile::Below ? at < shot.threshold : at > shot.threshold;
}

// Where a picture standing at (left, top) would be after this step.
struct Place {
    forms::Twips left, top;
};
constexpr Place after(const Step& step, Place from)
{
    return {from.left + step.dLeft, step.dTop ? from.top + *step.dTop : from.top};
}

// A whole flight worked out from where its picture starts, by the same two rules the ticks
// follow: how many ticks it takes, the landing tick included, and where the picture rests.
// For tools and tests that must know a flight ahead of its ticks.
struct Flown {
    int ticks;
    Place rest;
};
constexpr Flown flightFrom(const Shot& shot, Place start)
{
    Flown flown{0, start};
    for (; stillFlying(shot, flown.rest.left, flown.rest.top); ++flown.ticks) flown.rest = after(shot.flight, flown.rest);
    flown.rest = after(shot.back, flown.rest);
    ++flown.ticks;
    return flown;
}

// Moves the picture by the step.
void moveBy(forms::Image& picture, const Step& step);

}  // namespace battle
