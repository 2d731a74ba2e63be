#pragma once
// The real clock under the core's timers: one precise single-shot QTimer, armed for the next
// tick that is due. With no timer enabled it is not armed, and nothing wakes the process.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace forms::qt {

class TimerClock : public QObject {
public:
    // onDue gets the time in milliseconds since the clock started.
    explicit TimerClock(std::function<void(double)> onDue);

    double now() const;
    // Arms the clock for a time on the same scale as now(); nullopt leaves it asleep.
    void wakeAt(std::optional<double> due);
    void stop();
    bool armed() const { return timer_.isActive(); }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
    std::function<void(double)> onDue_;
};

}  // namespace forms::qt
