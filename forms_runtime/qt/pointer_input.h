#pragma once
// A pointer worked by a program: presses, moves and releases sent to a window the way the
// window system sends them, so the window's own delivery (the widget under the pointer, the
// implicit grab of the pressed widget) decides where they go.

#include <QPoint>

class QWidget;

namespace forms::qt {

void pressAt(QWidget& window, QPoint at);
void moveTo(QWidget& window, QPoint at);  // with the left button held
void releaseAt(QWidget& window, QPoint at);
void clickAt(QWidget& window, QPoint at);
// Press at one place, move there in small steps, release.
void dragBetween(QWidget& window, QPoint from, QPoint to);

// The centre of a widget in its window's client area.
QPoint centreInWindow(const QWidget& widget);

}  // namespace forms::qt
