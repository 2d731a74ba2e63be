#include "battle/board.h"

#include "battle/ammunition.h"
#include "battle/counters.h"
#include "forms_runtime/program.h"

#include <string_view>

namespace battle {

namespace {
struct DamageStageDesign {
    double above, below;
    std::string_view predecessor, picture;
};

// Open ranges 100 wide: no hit takes more than 40, so a falling life passes through every
// stage in turn, and a stage need hide only the picture of the stage before it.
constexpr DamageStageDesign kDamageStages[] = {
    {300, 400, "Image1", "Image3"},
    {200, 300, "Image3", "Image4"},
    {100, 200, "Image4", "Image5"},
    {0, 100, "Image5", "Image6"},
};
}  // namespace

Board::Board(forms::Form& form)
    : program_(form.program()),
      movePoints_(form.label("Label13")),
      enemyLife_(form.label("Label3")),
      playerLife_(form.label("Label2")),
      lastStage_(form.image("Image6")),
      enemyWreck_(form.image("Image19")),
      emptyCatapult_(form.image("Image7")),
      brokenCatapult_(form.image("Image20"))
{
    for (const Ammunition& kind : kAmmunition)
        ammunition_.push_back({form.image(kind.icon), form.label(kind.description), form.label(kind.count), kind.cost});
    for (const DamageStageDesign& stage : kDamageStages)
        stages_.push_back({stage.above, stage.below, form.image(stage.predecessor), form.image(stage.picture)});
}

void Board::refresh(bool withVictoryTest) const
{
    // Every gate is set on every call, so an icon drags again as soon as the enemy's turn
    // has brought the move points back up to its cost.
    double movePoints = counters::read(movePoints_);
    for (const AmmunitionRow& row : ammunition_) row.icon.setDragMode(movePoints >= row.cost ? 1 : 0);

    // Nothing shows an exhausted kind again; its count stays on screen showing 0.
    for (const AmmunitionRow& row : ammunition_) {
        if (counters::read(row.count) == 0) {
            row.icon.setVisible(false);
            row.description.setVisible(false);
        }
    }

    double enemyLife = counters::read(enemyLife_);
    for (const DamageStage& stage : stages_) {
        if (enemyLife > stage.above && enemyLife < stage.below) {
            stage.predecessor.setVisible(false);
            stage.picture.setVisible(true);
        }
    }

    // Strictly below 0: a life of exactly 0 leaves the robot standing.
    if (withVictoryTest && enemyLife < 0) {
        lastStage_.setVisible(false);
        enemyWreck_.setVisible(true);
        program_.messageBox("Ты победил!");
        program_.endAndUnwind();
    }
}

void Board::testDefeat() const
{
    if (counters::read(playerLife_) != 0) return;
    emptyCatapult_.setVisible(false);
    brokenCatapult_.setVisible(true);
    program_.messageBox("Тебя разгромили!");
    program_.endAndUnwind();
}

}  // namespace battle
