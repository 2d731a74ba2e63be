#include "hosts/qt/focus_ring.h"

#include <QPainter>

namespace forms::qt {

FocusRing::FocusRing(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::mark(QRect box)
{
    if (box == box_) return;
    QRect old = box_;
    box_ = box;
    if (box_.isEmpty()) {
        hide();
        return;
    }
    // The window may have been resized since the ring was last shown.
    setGeometry(parentWidget()->rect());
    raise();
    if (isVisible()) {
        repaintAround(old);
        repaintAround(box_);
    }
    show();
}

void FocusRing::repaintAround(QRect box)
{
    if (box.isEmpty()) return;
    QRect outer = box.adjusted(-kReach, -kReach, kReach, kReach);
    update(QRegion(outer).subtracted(QRegion(box)));
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (box_.isEmpty()) return;
    QPainter painter(this);
    // Whole rectangles, filled band by band: exact pixels at every scale, with no pen joins.
    auto band = [&](int from, int width, const QColor& colour) {
        QRegion ring = QRegion(box_.adjusted(-from - width, -from - width, from + width, from + width))
                           .subtracted(QRegion(box_.adjusted(-from, -from, from, from)));
        for (const QRect& r : ring) painter.fillRect(r, colour);
    };
    band(0, kEdgeWidth, Qt::white);
    band(kEdgeWidth, kBandWidth, Qt::black);
    band(kEdgeWidth + kBandWidth, kEdgeWidth, Qt::white);
}

}  // namespace forms::qt
