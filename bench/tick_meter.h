#pragma once
// Watches the battle's shots on the real event loop. Each tick of a shot's timer moves its
// flying picture exactly once, so every move of a flying picture marks one tick; whatever the
// process spends and whatever it paints from that move until the next one belongs to that tick
// (between ticks the process sleeps, so that is the tick, its repaint and the loop's own cost).
// Nothing of the game is touched: the meter only watches the widgets' events.

#include <QObject>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace bench {

class TickMeter : public QObject {
public:
    // onLanded runs after the tick in which a flying picture was hidden: its shot is over.
    TickMeter(QWidget& battleWindow, std::vector<QWidget*> flyingPictures, std::function<void()> onLanded);

    // A shot is about to be fired, its picture standing at this place (twips): the ticks that
    // follow are its own.
    // The game's rules say how many ticks it takes (expectedTicks).
    void beginFlight(std::string kind, const QWidget& picture, double startLeft, double startTop, int expectedTicks);
    // Its timer is being enabled now; the ticks are due one interval apart from here.
    void markEnabled();
    // The driver is about to act: from here nothing is a tick's work until the next move.
    void closeTick();

    // One line "window-px N", one "tick-ms N" (the timers' interval), then a line for each
    // shot and for each tick:
    //   flight I KIND PICTURE WIDTH HEIGHT START_LEFT START_TOP ENABLED_NS EXPECTED_TICKS
    //   tick FLIGHT AT_NS PROCESS_CPU_NS THREAD_CPU_NS PAINTED_PX CHANGED_PX
    void print() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Flight {
        std::string kind;
        std::string picture;
        int width, height;  // the picture's size in pixels
        double startLeft, startTop;
        int expectedTicks;
        std::int64_t enabledNs = 0;
    };
    struct Tick {
        int flight;
        std::int64_t atNs;
        std::int64_t processCpuNs = 0;  // from this tick's move to the next
        std::int64_t threadCpuNs = 0;
        long long paintedPx = 0;        // summed over every widget's paint event
        long long changedPx = 0;        // the union of those, in the window
    };
    bool flying(QObject* watched) const;
    void openTick();

    QWidget& window_;
    std::vector<QWidget*> pictures_;
    std::function<void()> onLanded_;
    std::vector<Flight> flights_;
    std::vector<Tick> ticks_;
    bool tickOpen_ = false;
    std::int64_t openProcessCpu_ = 0, openThreadCpu_ = 0;
    QRegion changed_;
};

}  // namespace bench
