#include "hosts/qt/timer_clock.h"

#include <algorithm>
#include <cmath>

namespace forms::qt {

TimerClock::TimerClock(std::function<void(double)> onDue) : onDue_(std::move(onDue))
{
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { onDue_(now()); });
}

double TimerClock::now() const { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e6; }

void TimerClock::wakeAt(std::optional<double> due)
{
    if (!due) {
        timer_.stop();
        return;
    }
    // Rounded up: waking a fraction of a millisecond early would find nothing due yet. The
    // next tick is reckoned from when this one was due, not from when it ran, so the
    // rounding never adds up.
    double wait = std::max(0.0, std::ceil(*due - now()));
    timer_.start(static_cast<int>(wait));
}

void TimerClock::stop() { timer_.stop(); }

}  // namespace forms::qt
