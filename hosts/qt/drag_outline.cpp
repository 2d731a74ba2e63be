/*
 * Draws the drag frame as a child widget covering the whole window. A drag runs from start(),
 * which fixes the grab offset, through follow() to stop(); the last two do nothing unless one is
 * active.
 */
#include "hosts/qt/drag_outline.h"

#include <QPainter>

namespace forms::qt {

namespace {
constexpr int kPenWidth = 2;
}

DragOutline::DragOutline(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void DragOutline::start(QRect box, QPoint grab)
{
    box_ = box;
    grab_ = grab;
    active_ = true;
    // The window may have been resized since the last drag.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    repaintAround(box_);
}

void DragOutline::follow(QPoint pointer)
{
    if (!active_) return;
    QRect old = box_;
    // With grab_ at (5, 5), a pointer at (40, 30) puts the corner at (35, 25).
    box_.moveTopLeft(pointer - grab_);
    if (box_ == old) return;
    // The old strip is repainted too, which erases the frame there.
    repaintAround(old);
    repaintAround(box_);
}

void DragOutline::stop()
{
    if (!active_) return;
    active_ = false;
    hide();
}

// Only the frame's own strip needs painting again, not the whole window.
void DragOutline::repaintAround(QRect box)
{
    QRect outer = box.adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth);
    // A box under four pixels across leaves this empty, so all of outer is repainted.
    QRect inner = box.adjusted(kPenWidth, kPenWidth, -kPenWidth, -kPenWidth);
    update(QRegion(outer).subtracted(QRegion(inner)));
}

void DragOutline::paintEvent(QPaintEvent*)
{
    if (!active_) return;
    QPainter painter(this);
    QPen pen(Qt::black, kPenWidth, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Moving in by half the pen keeps the stroke inside box_.
    painter.drawRect(QRectF(box_).adjusted(kPenWidth / 2.0, kPenWidth / 2.0, -kPenWidth / 2.0, -kPenWidth / 2.0));
}

}  // namespace forms::qt
