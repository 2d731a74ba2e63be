/*
 * Turns positions in a window into left-button mouse events and sends them at once through Qt,
 * without waiting for the event loop. They go to the native window where there is one, otherwise
 * to the widget itself. Clicks and drags are built from the same press, move and release, in that
 * order.
 */
#include "forms_runtime/qt/pointer_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace forms::qt {

namespace {
void send(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWindow* handle = window.windowHandle();
    QPointF local(at);
    QPointF global = window.mapToGlobal(at);
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    if (handle)
        QApplication::sendEvent(handle, &event);
    else
        QApplication::sendEvent(&window, &event);
}
}  // namespace

void pressAt(QWidget& window, QPoint at) { send(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
void moveTo(QWidget& window, QPoint at) { send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
void releaseAt(QWidget& window, QPoint at) { send(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

void clickAt(QWidget& window, QPoint at)
{
    pressAt(window, at);
    releaseAt(window, at);
}

void dragBetween(QWidget& window, QPoint from, QPoint to)
{
    constexpr int kSteps = 8;
    pressAt(window, from);
    // Multiplying before dividing makes the last step land exactly on `to`: over 100 pixels, step
    // 1 is 12.5, rounded to 13, and step 8 is 100.
    for (int i = 1; i <= kSteps; ++i) moveTo(window, from + (to - from) * i / kSteps);
    releaseAt(window, to);
}

QPoint centreInWindow(const QWidget& widget) { return widget.mapTo(widget.window(), widget.rect().center()); }

}  // namespace forms::qt
