#include "battle/shots.h"

#include "battle/board.h"
#include "battle/counters.h"

#include <memory>

namespace battle {

namespace {
// One row's controls, looked up once when the screen is wired.
struct Flight {
    const Shot& shot;
    forms::Timer& timer;
    forms::Image& picture;
    forms::Image* loadedCatapult;  // none for the enemy's bullet
    forms::Label* targetLife;      // none for a miss
    forms::Image& emptyCatapult;
    forms::Image& thrownCatapult;
    std::shared_ptr<const Board> board;
};

void moveBy(forms::Image& picture, const Step& step)
{
    if (step.dTop)
        picture.move(picture.left() + step.dLeft, picture.top() + *step.dTop);
    else
        picture.move(picture.left() + step.dLeft);
}

bool stillFlying(const Shot& shot, const forms::Image& picture)
{
    forms::Twips at = shot.test == Coordinate::Left ? picture.left() : picture.top();
    return shot.flying == StillFlyingWhile::Below ? at < shot.threshold : at > shot.threshold;
}

void fly(const Flight& f)
{
    // Repeated on every flying tick; only the first one changes what is shown.
    if (f.loadedCatapult) {
        f.loadedCatapult->setVisible(false);
        f.thrownCatapult.setVisible(true);
    }
    f.picture.setVisible(true);
    moveBy(f.picture, f.shot.flight);
}

void land(const Flight& f)
{
    // Back by a fixed offset, never to a fixed place: the next shot starts from here.
    moveBy(f.picture, f.shot.back);
    f.timer.setEnabled(false);
    f.picture.setVisible(false);
    // The player's catapult is ready again.
    if (f.loadedCatapult) {
        f.thrownCatapult.setVisible(false);
        f.emptyCatapult.setVisible(true);
    }
    // Written as computed, below 0 too: the victory test looks for a negative life.
    if (f.targetLife) counters::add(*f.targetLife, -f.shot.damage);
}

void tick(const Flight& f)
{
    if (stillFlying(f.shot, f.picture))
        fly(f);
    else
        land(f);
    if (f.shot.defeatTest) f.board->testDefeat();
    f.board->refresh(f.shot.victoryTest);
}
}  // namespace

void wireShots(forms::Form& form)
{
    auto board = std::make_shared<const Board>(form);
    for (const Shot& shot : kShots) {
        Flight flight{
            .shot = shot,
            .timer = form.timer(shot.timer),
            .picture = form.image(shot.picture),
            .loadedCatapult = shot.loadedCatapult.empty() ? nullptr : &form.image(shot.loadedCatapult),
            .targetLife = shot.targetLife.empty() ? nullptr : &form.label(shot.targetLife),
            .emptyCatapult = form.image("Image7"),
            .thrownCatapult = form.image("Image2"),
            .board = board,
        };
        form.onTimer(shot.timer, [flight] { tick(flight); });
    }
}

}  // namespace battle
