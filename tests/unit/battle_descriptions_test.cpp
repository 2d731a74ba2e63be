// The descriptions in the ammunition frames are the designs' own text, and they state numbers
// the rules hold elsewhere: each caption is held here against the table rows it describes, so
// that a change to a cost or a damage cannot leave the screen telling the player otherwise.

#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace battle;

const forms::ControlDesign* design(std::string_view name)
{
    for (const forms::ControlDesign& c : battleDesign().controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::string number(double value) { return forms::numberToText(value); }

TEST(BattleDescriptions, EachKindsCaptionStatesItsHitsDamageAndItsCost)
{
    struct Case {
        const Ammunition& kind;
        std::string_view name;     // how the caption names the kind
        std::string_view caption;  // as the player reads it
    };
    const Case cases[] = {
        {kAmmunition[0], "Камень", "Камень: Урон 40, Очки 6"},
        {kAmmunition[1], "Помидор", "Помидор: Урон 15, Очки 4"},
        {kAmmunition[2], "Яйцо", "Яйцо: Урон 10, Очки 2"},
    };
    ASSERT_EQ(std::size(cases), std::size(kAmmunition));
    for (const Case& c : cases) {
        const forms::ControlDesign* label = design(c.kind.description);
        ASSERT_NE(label, nullptr) << c.kind.description;
        EXPECT_EQ(label->caption, c.caption) << c.kind.description;
        const Shot* hit = shotOf(c.kind.hitTimer);
        ASSERT_NE(hit, nullptr) << c.kind.hitTimer;
        EXPECT_EQ(std::string(c.name) + ": Урон " + number(hit->damage) + ", Очки " + number(c.kind.cost), label->caption)
            << "the caption of " << c.kind.description << " no longer says what its rows do";
    }
}

TEST(BattleDescriptions, TheEnemysCaptionStatesItsHitsDamageAndThePointsATurnGives)
{
    const forms::ControlDesign* label = design(kEnemyDescription);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption, "Урон:50 Очки:10");
    EXPECT_EQ("Урон:" + number(shotOf(roles::kEnemyHitTimer)->damage) + " Очки:" + number(kMovePointsPerEnemyTurn),
              label->caption);
}

}  // namespace
