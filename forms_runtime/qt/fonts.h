#pragma once
// The designs name Windows faces; a Debian desktop has others with the same Cyrillic
// coverage and about the same metrics.

#include "forms_runtime/types.h"

#include <QFont>
#include <QString>

namespace forms::qt {

// The face that stands in for a designed family; the empty family is the default font.
QString substituteFamily(std::string_view designedFamily);

// Sizes are set in pixels at 96 dpi, so that the fixed layouts hold whatever font DPI the
// desktop uses; the device-pixel ratio still scales them on HiDPI screens.
int pixelSizeOf(float points);

QFont toQFont(const Font& font);

}  // namespace forms::qt
