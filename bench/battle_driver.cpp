#include "battle_driver.h"

#include "probe.h"
#include "process_figures.h"
#include "screen_tour.h"

#include "battle/ammunition.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "tests/support/pointer.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
// Between one shot's landing and the next action: its last repaint is long done by then, so
// no tick's work is mixed with the driver's.
constexpr int kGapMs = 60;
// A shot that has not landed by then has lost ticks: the run is void.
constexpr int kLongestFlightMs = 3000;

using namespace battle;
const Shot& kStoneHit = *shotOf(kStone.hitTimer);
const Shot& kEnemyMiss = *shotOf(roles::kEnemyMissTimer);
}  // namespace

BattleDriver::BattleDriver(forms::Program& program, double seconds)
    : program_(program), deadlineNs_(monotonicNs() + static_cast<std::int64_t>(seconds * 1e9))
{
    std::vector<QWidget*> flying = {&controlWidget(roles::kForm, kStoneHit.picture),
                                    &controlWidget(roles::kForm, kEnemyMiss.picture)};
    meter_ = std::make_unique<TickMeter>(formWindow(roles::kForm), flying, [this] {
        ++flightsLanded_;
        QTimer::singleShot(kGapMs, this, [this] { next(); });
    });
}

forms::Form& BattleDriver::battle() const { return *program_.findForm(roles::kForm); }

double BattleDriver::counter(std::string_view label) const { return forms::textToNumber(battle().label(label).caption()); }

void BattleDriver::start() { next(); }

void BattleDriver::next()
{
    // The last shot's landing tick ends here: what the driver does next is not its work.
    meter_->closeTick();
    if (program_.ended()) {
        std::fprintf(stderr, "bench: the battle ended under the driver\n");
        std::exit(3);
    }
    if (monotonicNs() >= deadlineNs_) {
        done();
        return;
    }
    if (stoneNext_)
        fireStone();
    else
        enemyTurn();
    stoneNext_ = !stoneNext_;
}

void BattleDriver::fireStone()
{
    // One more hit must not take the robot's life below 0, which would end the program.
    if (counter(roles::kEnemyLife) - kStoneHit.damage < 0 || counter(kStone.count) < 1) putCountersBack();
    if (counter(roles::kMovePoints) < kStone.cost || battle().image(kStone.icon).dragMode() != 1) {
        std::fprintf(stderr, "bench: the stone cannot be loaded (move points %g)\n", counter(roles::kMovePoints));
        std::exit(3);
    }
    drag(roles::kForm, kStone.icon, roles::kEmptyCatapult);
    fire("stone-hit", kStoneHit, kStone.fireButton, 0.5f);  // floor(0.5 * 3) = 1: a hit
}

void BattleDriver::enemyTurn() { fire("enemy-miss", kEnemyMiss, roles::kEnemyTurnButton, 0.0f); }  // 0: a miss

void BattleDriver::fire(const char* kind, const Shot& shot, std::string_view button, float draw)
{
    const forms::Image& flying = battle().image(shot.picture);
    meter_->beginFlight(kind, controlWidget(roles::kForm, shot.picture), flying.left(), flying.top(),
                        flightFrom(shot, {flying.left(), flying.top()}).ticks);
    program_.random().queue(draw);
    QWidget& target = shownControl(roles::kForm, button);
    QWidget& window = *target.window();
    QPoint at = centreOf(target);
    // The button acts on its release, and the timer counts its interval from that moment.
    pressAt(window, at);
    meter_->markEnabled();
    releaseAt(window, at);

    int flight = ++flightsStarted_;
    QTimer::singleShot(kLongestFlightMs, this, [this, flight] {
        if (flightsLanded_ < flight) {
            std::fprintf(stderr, "bench: shot %d did not land in %d ms\n", flight, kLongestFlightMs);
            std::exit(3);
        }
    });
}

void BattleDriver::putCountersBack()
{
    backToMenu(roles::kForm);
    reachScreen(roles::kForm);
}

void BattleDriver::done()
{
    meter_->closeTick();
    meter_->print();
    finish();
}

}  // namespace bench
