#include "forms_runtime/qt/fonts.h"

#include "forms_runtime/qt/conversions.h"

#include <QtMath>

#include <fontconfig/fontconfig.h>

#include <array>

namespace forms::qt {

namespace {
struct FaceSubstitute {
    std::string_view designed;
    const char* debian;
    QFont::StyleHint hint;
};

// Comfortaa rather than Comic Neue: the latter has no Cyrillic letters.
constexpr std::array kFaces = {
    FaceSubstitute{"", "Liberation Sans", QFont::SansSerif},
    FaceSubstitute{"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    FaceSubstitute{"Comic Sans MS", "Comfortaa", QFont::SansSerif},
    FaceSubstitute{"Times New Roman", "Liberation Serif", QFont::Serif},
};

const FaceSubstitute* findFace(std::string_view family)
{
    for (const FaceSubstitute& face : kFaces)
        if (face.designed == family) return &face;
    return nullptr;
}
}  // namespace

QString substituteFamily(std::string_view designedFamily)
{
    if (const FaceSubstitute* face = findFace(designedFamily)) return QString::fromLatin1(face->debian);
    return toQString(designedFamily);
}

int pixelSizeOf(float points) { return qRound(points * 96.0 / 72.0); }

QFont toQFont(const Font& font)
{
    QFont result;
    const FaceSubstitute* face = findFace(font.family);
    // The designed name stays second in the list, for a desktop that has the original face
    // but not the substitute; the style hint decides when neither is there.
    QStringList families{substituteFamily(font.family)};
    if (!font.family.empty()) families.append(toQString(font.family));
    result.setFamilies(families);
    result.setStyleHint(face ? face->hint : QFont::AnyStyle);
    result.setPixelSize(pixelSizeOf(font.points));
    result.setBold(font.bold);
    return result;
}

// fontconfig initialises itself once per process, safely from any thread.
FontConfigurationWarmUp::FontConfigurationWarmUp() : thread_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { thread_.join(); }

}  // namespace forms::qt
