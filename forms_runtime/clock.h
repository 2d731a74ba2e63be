#pragma once
// The program's clock and its timers, in milliseconds: the ticks of every created form's
// enabled timers, in time order.

#include "forms_runtime/message_boxes.h"
#include "forms_runtime/program_end.h"
#include "forms_runtime/screen_registry.h"

#include <optional>

namespace forms {

class Timer;

class Clock {
public:
    Clock(const ScreenRegistry& screens, const MessageBoxes& boxes, const ProgramEnd& end)
        : screens_(screens), boxes_(boxes), end_(end) {}
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    double now() const { return now_; }
    // When the first enabled timer is due; none after the end.
    std::optional<double> nextTimerDue() const;
    // Runs every tick due up to `now` in time order, until a message box opens or the program
    // ends; with catchUp, a timer that has fallen more than one interval behind (the host was
    // busy) ticks once now instead of replaying every missed tick.
    void runUntil(double now, bool catchUp);
    // Time went on outside the ticks (a message box was open): the clock moves up to the
    // host's, never back.
    void catchUpWith(double hostNow);

private:
    Timer* nextDueTimer(double limit) const;

    const ScreenRegistry& screens_;
    const MessageBoxes& boxes_;
    const ProgramEnd& end_;
    double now_ = 0;
};

}  // namespace forms
