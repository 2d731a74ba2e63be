#include "hosts/qt/fonts.h"

#include "hosts/qt/conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtMath>

#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>
#endif

#include <array>

namespace forms::qt {

namespace {
struct FaceSubstitute {
    std::string_view designed;
    const char* debian;
    QFont::StyleHint hint;
};

// Comfortaa rather than Comic Neue: the latter has no Cyrillic letters. Where the machine has
// the designed face with Russian letters (Windows does), it is drawn and these stay unused.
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

// The face that stands in for a designed family; the empty family is the default font.
QString substituteFamily(std::string_view designedFamily)
{
    if (const FaceSubstitute* face = findFace(designedFamily)) return QString::fromLatin1(face->debian);
    return toQString(designedFamily);
}

// Whether this machine has the family as a face of its own with every Russian letter.
bool hasRussianLetters(const QString& family)
{
    // Qt reads a face's writing systems from fontconfig's language coverage, which for Cyrillic
    // asks for the whole Russian alphabet; a family that is only an alias of another face has
    // none of its own. The font database is loaded by the first font anyway, so this costs a
    // lookup.
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

// The face a design means by the default font. On Windows the system's dialog face, which
// Windows has; elsewhere none of its own: a desktop's default might be a serif.
QString designedDefaultFace()
{
#ifdef Q_OS_WIN
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
#else
    return {};
#endif
}
}  // namespace

QStringList familiesFor(std::string_view designedFamily)
{
    const FaceSubstitute* face = findFace(designedFamily);
    if (!face) return {substituteFamily(designedFamily)};
    QString designed = designedFamily.empty() ? designedDefaultFace() : toQString(designedFamily);
    if (designed.isEmpty()) return {substituteFamily(designedFamily)};
    QString substitute = substituteFamily(designedFamily);
    if (hasRussianLetters(designed)) return {designed, substitute};
    // The designed name stays second, for a desktop that has it but not the substitute.
    return {substitute, designed};
}

int pixelSizeOf(float points) { return qRound(points * 96.0 / 72.0); }

QFont toQFont(const Font& font)
{
    QFont result;
    const FaceSubstitute* face = findFace(font.family);
    // The style hint decides when neither face of the list is there.
    result.setFamilies(familiesFor(font.family));
    result.setStyleHint(face ? face->hint : QFont::AnyStyle);
    result.setPixelSize(pixelSizeOf(font.points));
    result.setBold(font.bold);
    return result;
}

void setDialogFace()
{
#ifdef Q_OS_WIN
    // Wine names a dialog face it does not have ("MS Shell Dlg"), for which Qt would take a serif.
    QFont font = QApplication::font();
    font.setFamilies(familiesFor({}));
    QApplication::setFont(font);
#endif
}

#ifdef Q_OS_WIN
// Windows keeps its fonts loaded for every program: there is nothing to read ahead.
FontConfigurationWarmUp::FontConfigurationWarmUp() = default;
#else
// fontconfig initialises itself once per process, safely from any thread.
FontConfigurationWarmUp::FontConfigurationWarmUp() : thread_([] { FcInit(); }) {}
#endif

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    if (thread_.joinable()) thread_.join();
}

}  // namespace forms::qt
