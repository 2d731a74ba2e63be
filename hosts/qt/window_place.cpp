#include "hosts/qt/window_place.h"

#include <algorithm>

namespace forms::qt {

namespace {
// One direction: where a window of `size` starting at `start` goes in `[areaStart, areaStart +
// areaSize)`.
int placeAlong(int start, int size, int areaStart, int areaSize)
{
    if (size >= areaSize) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}
}  // namespace

QPoint placeWithin(QRect client, QMargins frame, QRect area)
{
    QRect whole = client.marginsAdded(frame);
    QPoint corner(placeAlong(whole.left(), whole.width(), area.left(), area.width()),
                  placeAlong(whole.top(), whole.height(), area.top(), area.height()));
    return corner + QPoint(frame.left(), frame.top());
}

}  // namespace forms::qt
