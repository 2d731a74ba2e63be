/*
 * Cuts the event stream of one window into ticks, each tied to the flight begun last. A move of a
 * flying picture closes the open tick and opens another; paint events add to the open one, and
 * closing it turns the CPU counters into differences. beginFlight must come before the shot's
 * first move, as moves are ignored while no flight exists. Results stay in memory until print.
 */
#include "tick_meter.h"

#include "process_figures.h"

#include "battle/shots.h"

#include <QCoreApplication>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {
long long areaOf(const QRegion& region)
{
    long long px = 0;
    // A QRegion's rectangles do not overlap, so their areas can simply be added: 10 x 10 and 5 x 4
    // give 120.
    for (const QRect& r : region) px += static_cast<long long>(r.width()) * r.height();
    return px;
}
}  // namespace

TickMeter::TickMeter(QWidget& battleWindow, std::vector<QWidget*> flyingPictures, std::function<void()> onLanded)
    : window_(battleWindow), pictures_(std::move(flyingPictures)), onLanded_(std::move(onLanded))
{
    // On the application, so that the paint events of every widget of the window are seen.
    QCoreApplication::instance()->installEventFilter(this);
}

void TickMeter::beginFlight(std::string kind, const QWidget& picture, double startLeft, double startTop,
                            int expectedTicks)
{
    // Ends the previous shot's last tick, so that preparing this shot is not charged to it.
    closeTick();
    flights_.push_back({std::move(kind), picture.objectName().toStdString(), picture.width(), picture.height(),
                        startLeft, startTop, expectedTicks});
}

void TickMeter::markEnabled()
{
    if (!flights_.empty()) flights_.back().enabledNs = monotonicNs();
}

void TickMeter::closeTick()
{
    // Closing twice is harmless: the figures of a closed tick stay as they were.
    if (!tickOpen_) return;
    Tick& t = ticks_.back();
    t.processCpuNs = processCpuNs() - openProcessCpu_;
    t.threadCpuNs = threadCpuNs() - openThreadCpu_;
    t.changedPx = areaOf(changed_);
    tickOpen_ = false;
}

void TickMeter::openTick()
{
    closeTick();
    // The flight is stored as an index, 1 once two have begun. The CPU counters are read after the
    // push, which keeps that bookkeeping out of the tick.
    ticks_.push_back({static_cast<int>(flights_.size()) - 1, monotonicNs()});
    openProcessCpu_ = processCpuNs();
    openThreadCpu_ = threadCpuNs();
    changed_ = QRegion();
    tickOpen_ = true;
}

bool TickMeter::flying(QObject* watched) const
{
    return std::find(pictures_.begin(), pictures_.end(), watched) != pictures_.end();
}

bool TickMeter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move: {
        // A picture shown for the first time also gets the move it missed while hidden, to
        // where it already stands; only a real change of place is a tick.
        auto* move = static_cast<QMoveEvent*>(event);
        if (!flights_.empty() && flying(watched) && move->pos() != move->oldPos()) openTick();
        break;
    }
    case QEvent::Hide:
        // Queued rather than called, so the code that hid the picture returns first. With the
        // meter as context, the call is dropped if the meter is destroyed before then.
        if (tickOpen_ && flying(watched)) QTimer::singleShot(0, this, onLanded_);
        break;
    case QEvent::Paint:
        // A filter on the application also sees objects that are not widgets, for which the cast
        // below would be invalid.
        if (tickOpen_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() != &window_) break;
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            // Two widgets painting the same 10 x 10 spot add 200 to paintedPx but 100 to
            // changedPx. The region is in the widget's own coordinates and must be shifted to the
            // window's before the union.
            ticks_.back().paintedPx += areaOf(region);
            changed_ += region.translated(widget->mapTo(&window_, QPoint(0, 0)));
        }
        break;
    default: break;
    }
    // False lets the event go on to its receiver, so watching changes nothing for the game.
    return false;
}

void TickMeter::print() const
{
    std::printf("window-px %d\n", window_.width() * window_.height());
    std::printf("tick-ms %d\n", battle::kTickInterval);
    for (size_t i = 0; i < flights_.size(); ++i) {
        const Flight& f = flights_[i];
        std::printf("flight %zu %s %s %d %d %g %g %lld %d\n", i, f.kind.c_str(), f.picture.c_str(), f.width,
                    f.height, f.startLeft, f.startTop, static_cast<long long>(f.enabledNs), f.expectedTicks);
    }
    for (const Tick& t : ticks_)
        std::printf("tick %d %lld %lld %lld %lld %lld\n", t.flight, static_cast<long long>(t.atNs),
                    static_cast<long long>(t.processCpuNs), static_cast<long long>(t.threadCpuNs), t.paintedPx,
                    t.changedPx);
}

}  // namespace bench
