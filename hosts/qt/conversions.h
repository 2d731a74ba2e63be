#pragma once
// The few conversions between the core's values and Qt's, kept in one place so that every
// widget rounds twips and resolves colours the same way.

#include "forms_runtime/types.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cmath>
#include <string_view>

namespace forms::qt {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(Color color)
{
    Color c = resolve(color);
    return QColor(c.r, c.g, c.b);
}

// Twips to logical pixels, rounded to the nearest: 15 twips make one pixel.
inline int toPixels(Twips twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect toPixelRect(Twips left, Twips top, Twips width, Twips height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A place in a window's client area, from logical pixels (fractional under HiDPI) to twips.
inline Twips toTwips(qreal pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

}  // namespace forms::qt
