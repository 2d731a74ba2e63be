#pragma once
// Twips to CSS pixels and back: 15 twips are one pixel, as on a desktop at 96 dpi.

#include "forms_runtime/types.h"

#include <cmath>

namespace forms::web {

inline int toPixels(Twips twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline Twips toTwips(double pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

}  // namespace forms::web
