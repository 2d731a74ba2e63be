#pragma once
// The robot's pictures as its life falls: one row per damage stage.

#include "battle/roles.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace battle {

struct DamageStage {
    double above, below;  // open range of the enemy's life
    std::string_view predecessor;  // the picture this stage takes over from
    std::string_view picture;
};

// Open ranges 100 wide: no hit takes more than 40, so a falling life passes through every
// stage in turn, and a stage need hide only the picture of the stage before it.
inline constexpr DamageStage kDamageStages[] = {
    {.above = 300, .below = 400, .predecessor = "Image1", .picture = "Image3"},
    {.above = 200, .below = 300, .predecessor = "Image3", .picture = "Image4"},
    {.above = 100, .below = 200, .predecessor = "Image4", .picture = "Image5"},
    {.above = 0, .below = 100, .predecessor = "Image5", .picture = "Image6"},
};

// Every picture the robot can be shown as: unharmed, each stage, the wreck.
constexpr auto enemyPictures()
{
    std::array<std::string_view, std::size(kDamageStages) + 2> pictures{};
    pictures.front() = kDamageStages[0].predecessor;
    for (std::size_t i = 0; i < std::size(kDamageStages); ++i) pictures[i + 1] = kDamageStages[i].picture;
    pictures.back() = roles::kEnemyWreck;
    return pictures;
}

}  // namespace battle
