// Which of the robot's damage stages each life calls for. The robot has five pictures for its
// life (unharmed and four stages), one for each fifth of its start; a life strictly inside a
// band calls for that band's stage, and a life exactly on an edge calls for none, so the
// picture stays as it was (the battle's scenario damage_stages plays that on the screen). An
// edge off by one shows only one life either side of it: those are the cases.

#include "battle/damage_stages.h"
#include "battle/lives.h"

#include <gtest/gtest.h>

namespace {

// The stage (1 to 4) the life calls for, 0 for none; no life may call for two.
int stageCalledFor(double life)
{
    int called = 0;
    for (int i = 0; i < battle::kStageCount; ++i) {
        if (!battle::calledFor(battle::kDamageStages[i], life)) continue;
        EXPECT_EQ(called, 0) << "the life " << life << " calls for stages " << called << " and " << i + 1;
        called = i + 1;
    }
    return called;
}

TEST(DamageStages, ALifeCallsForItsBandsStageAndAnEdgeForNone)
{
    const double start = battle::kEnemyStartLife;
    const double band = start / 5;
    EXPECT_EQ(stageCalledFor(start), 0) << "the robot starts unharmed";
    // Edge k lies k fifths below the start: above it stage k - 1 (0, unharmed, for the first),
    // below it stage k (none below 0, the victory).
    for (int k = 1; k <= 5; ++k) {
        double edge = start - k * band;
        EXPECT_EQ(stageCalledFor(edge + 1), k - 1) << "one above the edge " << edge;
        EXPECT_EQ(stageCalledFor(edge), 0) << "exactly on the edge " << edge;
        EXPECT_EQ(stageCalledFor(edge - 1), k == 5 ? 0 : k) << "one below the edge " << edge;
    }
}

}  // namespace
