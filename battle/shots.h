#pragma once
// The eight shot animations: one rule for every tick, one table row per timer.

#include "forms_runtime/form.h"
#include "forms_runtime/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace battle {

enum class Coordinate : std::uint8_t { Left, Top };
enum class StillFlyingWhile : std::uint8_t { Below, Above };

// Offsets are relative to where the picture stands; a step without dTop moves Left alone.
struct Step {
    forms::Twips dLeft;
    std::optional<forms::Twips> dTop;
};

struct Shot {
    std::string_view timer;
    std::string_view picture;
    std::string_view loadedCatapult;  // empty for the enemy's bullet
    Coordinate test;
    StillFlyingWhile flying;
    forms::Twips threshold;
    Step flight;
    Step back;
    double damage;               // 0 for a miss
    std::string_view targetLife;  // empty for a miss
    bool defeatTest;   // the enemy's hit tests the player's life on every tick
    bool victoryTest;  // the player's shots end their ticks with the victory test
};

// timer, picture, loaded catapult, test coordinate, still flying while ... threshold, flying step,
// step back, damage, target life, defeat test, victory test
inline constexpr Shot kShots[] = {
    {"Timer1", "Image11", "Image8", Coordinate::Left, StillFlyingWhile::Below, 5500, {200, {}}, {-4100, {}},
     40, "Label3", false, true},  // stone, hit
    {"Timer2", "Image11", "Image8", Coordinate::Top, StillFlyingWhile::Above, 0, {200, -100}, {-2300, 1150},
     0, "", false, true},  // stone, miss
    {"Timer3", "Image12", "Image9", Coordinate::Left, StillFlyingWhile::Below, 5500, {200, {}}, {-4100, {}},
     15, "Label3", false, true},  // tomato, hit
    {"Timer4", "Image12", "Image9", Coordinate::Top, StillFlyingWhile::Above, 0, {200, -100}, {-2300, 1150},
     0, "", false, true},  // tomato, miss
    {"Timer5", "Image13", "Image10", Coordinate::Left, StillFlyingWhile::Below, 5500, {200, {}}, {-4100, {}},
     10, "Label3", false, true},  // egg, hit
    {"Timer6", "Image13", "Image10", Coordinate::Top, StillFlyingWhile::Above, 0, {200, -100}, {-2300, 1150},
     0, "", false, true},  // egg, miss
    {"Timer7", "Image14", "", Coordinate::Top, StillFlyingWhile::Below, 1850, {-500, 100}, {4000, -800},
     50, "Label2", true, false},  // enemy, hit
    {"Timer8", "Image14", "", Coordinate::Left, StillFlyingWhile::Above, 500, {-300, {}}, {4800, {}},
     0, "", false, false},  // enemy, miss
};

// Gives each of the eight timers its tick.
void wireShots(forms::Form& form);

}  // namespace battle
