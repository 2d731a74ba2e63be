/*
 * Drives a window with left-button input sent to the QWindow behind it, leaving Qt to find the
 * widget that receives it. The window passed in needs a window handle by then; windowHandle() is
 * null for a plain child widget.
 */
#include "tests/support/pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

void pressAt(QWidget& window, QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
void releaseAt(QWidget& window, QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }
void clickAt(QWidget& window, QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

void moveHeldTo(QWidget& window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(window.mapToGlobal(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &move);
}

void moveFreeTo(QWidget& window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(window.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &move);
}

void dragBetween(QWidget& window, QPoint from, QPoint to, int steps)
{
    pressAt(window, from);
    // Multiplying before dividing keeps rounding from adding up: from (0, 0) to (80, 40) in 8
    // steps, the first move lands on (10, 5) and the last exactly on (80, 40).
    for (int i = 1; i <= steps; ++i) moveHeldTo(window, from + (to - from) * i / steps);
    releaseAt(window, to);
}

QPoint centreOf(const QWidget& widget) { return widget.mapTo(widget.window(), widget.rect().center()); }
