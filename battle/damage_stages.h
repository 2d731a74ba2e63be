#pragma once
// The robot's pictures as its life falls: one row per damage stage.

#include "battle/lives.h"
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

// The robot's start life cut into equal bands, one for its unharmed picture at the top and
// one for each stage below it down to 0. A band must be wider than any hit takes (shots.cpp
// checks it), so that a falling life passes through every stage in turn and a stage need
// hide only the picture of the stage before it.
inline constexpr int kStageCount = 4;
inline constexpr double kStageBand = kEnemyStartLife / (kStageCount + 1);

constexpr DamageStage stage(int number, std::string_view predecessor, std::string_view picture)
{
    return {.above = kEnemyStartLife - (number + 1) * kStageBand,
            .below = kEnemyStartLife - number * kStageBand,
            .predecessor = predecessor,
            .picture = picture};
}

inline constexpr DamageStage kDamageStages[] = {
    stage(1, roles::kRobot, roles::kRobotDamaged1),
    stage(2, roles::kRobotDamaged1, roles::kRobotDamaged2),
    stage(3, roles::kRobotDamaged2, roles::kRobotDamaged3),
    stage(4, roles::kRobotDamaged3, roles::kRobotDamaged4),
};
static_assert(std::size(kDamageStages) == kStageCount);
// The last stage reaches down to 0 and no further: below 0 is the victory.
static_assert(kDamageStages[kStageCount - 1].above == 0);

// Whether the robot's life calls for this stage's picture: strictly inside its band, so that a
// life exactly on an edge (400, 300, 200, 100, 0 for a start of 500) changes no picture.
constexpr bool calledFor(const DamageStage& stage, double enemyLife)
{
    return enemyLife > stage.above && enemyLife < stage.below;
}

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
