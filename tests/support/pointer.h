#pragma once
// A pointer worked by a program, for tests, the screenshot tool and the benchmarks: presses,
// moves and releases sent to a window the way the window system sends them, so the window's
// own delivery (the widget under the pointer, the implicit grab of the pressed widget) decides
// where they go.

#include <QPoint>

class QWidget;

// Presses and releases go through QTest, so the application's idea of the held buttons is
// kept as the window system keeps it.
void pressAt(QWidget& window, QPoint at);
void releaseAt(QWidget& window, QPoint at);
void clickAt(QWidget& window, QPoint at);
// A move with the left button held, sent by hand: QTest::mouseMove may send no event while a
// button is down.
void moveHeldTo(QWidget& window, QPoint at);
// A move with no button held, as the window system sends one once the button went up
// somewhere the window did not see.
void moveFreeTo(QWidget& window, QPoint at);
// Press at one place, move there with the button held in `steps` even steps, release.
void dragBetween(QWidget& window, QPoint from, QPoint to, int steps = 8);

// The centre of a widget in its window's client area.
QPoint centreOf(const QWidget& widget);
