#pragma once
// The designs name Windows faces. A desktop that has one of them, with Russian letters, draws
// it; others get a Debian face with the same Cyrillic coverage and about the same metrics.

#include "forms_runtime/types.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <thread>

namespace forms::qt {

// The families a control's font asks for, in order: the designed face itself (for the default
// font on Windows, the system's dialog face) where the machine has it with Russian letters,
// else the stand-in first.
QStringList familiesFor(std::string_view designedFamily);

// Sizes are set in pixels at 96 dpi, so that the fixed layouts hold whatever font DPI the
// desktop uses; the device-pixel ratio still scales them on HiDPI screens.
int pixelSizeOf(float points);

QFont toQFont(const Font& font);

// Message boxes are drawn in the application's font. On Windows that becomes the default
// font's faces (the system's dialog face, else its stand-in); elsewhere it stays the desktop's.
void setDialogFace();

// Reading the system's font configuration takes a few milliseconds that every program pays
// before its first text. Begun on a thread of its own before the application object is made,
// it runs while Qt loads its platform plugin and connects to the display. The destructor waits
// for it: ending it before Qt's first text keeps the two from building the configuration at once.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace forms::qt
