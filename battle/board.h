#pragma once
// RefreshBoard and the two endings of the duel. The board keeps nothing of its own: every
// call reads the counters afresh and sets the controls from them.

#include "forms_runtime/form.h"

#include <vector>

namespace battle {

class Board {
public:
    // Looks the controls up once, when the screen is wired.
    explicit Board(forms::Form& form);

    // The end of every animation tick: drag gates from the move points, exhausted ammunition
    // hidden, the robot's damage stage, and (for the player's shots) the victory. The
    // victory ends the program, so nothing after this call runs then.
    void refresh(bool withVictoryTest) const;

    // The enemy's hits alone ask this: a player's life of exactly 0 loses and ends the program.
    void testDefeat() const;

private:
    struct AmmunitionRow {
        forms::Image& icon;
        forms::Label& description;
        forms::Label& count;
        double cost;
    };
    struct DamageStage {
        double above, below;  // open range of the enemy's life
        forms::Image& predecessor;
        forms::Image& picture;
    };

    forms::Program& program_;
    forms::Label& movePoints_;
    forms::Label& enemyLife_;
    forms::Label& playerLife_;
    std::vector<AmmunitionRow> ammunition_;
    std::vector<DamageStage> stages_;
    forms::Image& lastStage_;
    forms::Image& enemyWreck_;
    forms::Image& emptyCatapult_;
    forms::Image& brokenCatapult_;
};

}  // namespace battle
