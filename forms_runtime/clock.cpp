/*
 * Advances the clock from tick to tick: the earliest due timer is searched afresh each round, so a
 * handler that enables or disables timers affects the very next choice.
 */
#include "forms_runtime/clock.h"

#include "forms_runtime/form.h"

#include <algorithm>

namespace forms {

Timer* Clock::nextDueTimer(double limit) const
{
    Timer* best = nullptr;
    // Strictly earlier only: of the timers due at one moment the first in design order
    // (Timer1 before Timer2) runs first.
    screens_.forEachCreated([&](const Form& form) {
        for (Timer* t : form.timers())
            if (t->enabled() && t->due() <= limit && (!best || t->due() < best->due())) best = t;
    });
    return best;
}

std::optional<double> Clock::nextTimerDue() const
{
    if (end_.ended()) return std::nullopt;
    std::optional<double> due;
    screens_.forEachCreated([&](const Form& form) {
        for (Timer* t : form.timers())
            if (t->enabled() && (!due || t->due() < *due)) due = t->due();
    });
    return due;
}

void Clock::runUntil(double now, bool catchUp)
{
    while (!end_.ended() && !boxes_.modal()) {
        Timer* timer = nextDueTimer(now);
        if (!timer) break;
        // With interval 50 and due 100, a call at 180 is 80 behind: the tick runs at 180, the next
        // at 230.
        if (catchUp && now - timer->due() >= timer->interval()) timer->scheduleAt(now);
        now_ = timer->due();
        // Rescheduled before the handler runs, so a due time set by the handler stands.
        timer->scheduleAt(now_ + timer->interval());
        if (timer->tickHandler()) timer->tickHandler()();
    }
    // Under an open box the clock stays at the last tick's time.
    if (!boxes_.modal()) now_ = std::max(now_, now);
}

void Clock::catchUpWith(double hostNow)
{
    if (hostNow > now_) now_ = hostNow;
}

}  // namespace forms
