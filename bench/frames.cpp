/*
 * Detects when a window has painted, by an event filter that waits for a Paint event on an exposed
 * top-level window. The filter sees that event before the widget handles it, so both watchers act
 * from a zero timer, once control is back in the event loop. One watches the whole application and
 * calls back once; the other holds its caller in a nested loop.
 */
#include "frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
bool isExposedWindow(QObject* object)
{
    if (!object->isWidgetType()) return false;
    // The widget-type test above makes this static cast valid.
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && widget->windowHandle() && widget->windowHandle()->isExposed();
}

class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void(QWidget&)> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && isExposedWindow(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [then = then_, window] { then(*window); });
            // Deferred, because this object's own eventFilter is still running; the lambda holds
            // its own copy of then_.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QWidget&)> then_;
};

class NextFrame : public QObject {
public:
    explicit NextFrame(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && isExposedWindow(watched) && !seen_) {
            // Later paints before the loop ends queue no second quit.
            seen_ = true;
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop& loop_;
    bool seen_ = false;
};
}  // namespace

void afterFirstFrame(std::function<void(QWidget&)> then)
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame(std::move(then)));
}

// Requests no repaint itself, so one must be pending or still to come; other events and timers
// keep running meanwhile.
void waitForFrame(QWidget& window)
{
    QEventLoop loop;
    NextFrame watcher(loop);
    window.installEventFilter(&watcher);
    QTimer timeout;
    bool timedOut = false;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    timeout.start(10'000);
    loop.exec();
    window.removeEventFilter(&watcher);
    if (timedOut) {
        std::fprintf(stderr, "bench: window %s put no frame on the screen\n", qPrintable(window.objectName()));
        std::exit(3);
    }
}

}  // namespace bench
