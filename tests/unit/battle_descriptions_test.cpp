// The descriptions in the ammunition frames are the designs' own text, and they state numbers
// the rules hold elsewhere: each caption is held here against the table rows it describes, so
// that a change to a cost or a damage cannot leave the screen telling the player otherwise.

#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using namespace battle;

const forms::ControlDesign* design(std::string_view name)
{
    for (const forms::ControlDesign& c : battleDesign().controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::string number(double value) { return forms::numberToText(value); }

// The caption names its kind before the colon; the numbers after it are the rows'.
TEST(BattleDescriptions, EachKindsCaptionStatesItsHitsDamageAndItsCost)
{
    std::set<std::string_view> names;
    for (const Ammunition& kind : kAmmunition) {
        const forms::ControlDesign* label = design(kind.description);
        ASSERT_NE(label, nullptr) << kind.description;
        const std::string_view caption = label->caption;
        const std::string_view name = caption.substr(0, caption.find(':'));
        EXPECT_FALSE(name.empty() || name == caption) << kind.description << " names no kind: " << caption;
        EXPECT_TRUE(names.insert(name).second) << kind.description << " names a kind another caption names";
        const Shot* hit = shotOf(kind.hitTimer);
        ASSERT_NE(hit, nullptr) << kind.hitTimer;
        EXPECT_EQ(std::string(name) + ": Урон " + number(hit->damage) + ", Очки " + number(kind.cost), caption)
            << "the caption of " << kind.description << " no longer says what its rows do";
    }
}

TEST(BattleDescriptions, TheEnemysCaptionStatesItsHitsDamageAndThePointsATurnGives)
{
    const forms::ControlDesign* label = design(battle::roles::kEnemyDescription);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ("Урон:" + number(shotOf(roles::kEnemyHitTimer)->damage) + " Очки:" + number(kMovePointsPerEnemyTurn),
              label->caption);
}

}  // namespace
