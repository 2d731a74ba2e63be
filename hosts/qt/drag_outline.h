#pragma once
// The outline of a dragged picture: a dotted frame of the picture's size that follows the
// pointer, held where the picture was grabbed. It lies above every control of its window and
// lets the mouse through, so the window keeps receiving the drag's moves and its release.

#include "hosts/qt/accessibility.h"

#include <QRect>
#include <QWidget>

namespace forms::qt {

class DragOutline : public QWidget, public DrawnMark {
public:
    explicit DragOutline(QWidget* window);

    // box: the picture's place when grabbed; grab: the pointer's offset from its corner.
    void start(QRect box, QPoint grab);
    void follow(QPoint pointer);
    void stop();

    bool active() const { return active_; }
    // Where the outline is drawn now, in the window's pixels.
    QRect outline() const { return box_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void repaintAround(QRect box);

    bool active_ = false;
    QRect box_;
    QPoint grab_;
};

}  // namespace forms::qt
