#pragma once
// Plays the battle for a while, shot after shot, as a player would: drags a stone onto the
// catapult and presses "Огонь!", then presses "Ход врага", with the pointer on the real
// windows. The draws are queued (a hit for the stone, a miss for the robot) so that the
// battle never ends; before a hit could win, "Главное меню" and "Стрельба" put the counters
// back. The tick meter records every tick meanwhile.

#include "tick_meter.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string_view>

namespace battle {
struct Shot;
}
namespace forms {
class Form;
class Program;
}

namespace bench {

class BattleDriver : public QObject {
public:
    // The battle must be on the screen.
    BattleDriver(forms::Program& program, double seconds);
    void start();

private:
    void next();
    void fireStone();
    void enemyTurn();
    void fire(const char* kind, const battle::Shot& shot, std::string_view button, float draw);
    void putCountersBack();
    void done();
    double counter(std::string_view label) const;
    forms::Form& battle() const;

    forms::Program& program_;
    std::int64_t deadlineNs_;
    std::unique_ptr<TickMeter> meter_;
    bool stoneNext_ = true;
    int flightsStarted_ = 0;
    int flightsLanded_ = 0;
};

}  // namespace bench
