#pragma once
// The mark around the control that has the keyboard focus, or around the place a picture held
// by the keyboard would drop on. A black band between two white ones, just outside the
// control's box: whatever colour lies around, the black band stands out against the white
// ones, and the whole ring against the classic grey of the screens. It lies above every
// control of its window and lets the mouse through, as the drag outline does.

#include "hosts/qt/accessibility.h"

#include <QRect>
#include <QWidget>

namespace forms::qt {

class FocusRing : public QWidget, public DrawnMark {
public:
    // In logical pixels: the black band is at least this wide on a screen of any scale.
    static constexpr int kBandWidth = 2;
    static constexpr int kEdgeWidth = 1;
    static constexpr int kReach = kBandWidth + 2 * kEdgeWidth;

    explicit FocusRing(QWidget* window);

    // box: the marked control's place in the window's pixels; an empty box takes the mark away.
    void mark(QRect box);
    // The box marked now, or an empty one.
    QRect marked() const { return box_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void repaintAround(QRect box);

    QRect box_;
};

}  // namespace forms::qt
