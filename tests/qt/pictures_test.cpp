// The pictures as the program carries them: the picture table (assets/pictures.csv) lists
// every picture a screen shows and no other; each is in the resources, in its screen's format,
// at the table's size, which is the size its control is laid out for, with a HiDPI copy at twice
// that size; every mutant also comes drawn for the result view's box, at 1x and 2x; the
// battle's GIFs keep one transparent colour; shared pictures are shared, the icon is the small
// 256-colour one the main menu shows, and the program file's icon carries that very picture
// among the images its row of the table lists.

#include "image_compare.h"
#include "picture_table.h"

#include "app/desktop.h"
#include "app/main_menu_design.h"

#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "hosts/qt/pictures.h"
#include "lab/lab_design.h"
#include "lab/roles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::FormDesign;

// Pairs of battle controls that show one picture: the flying ammunition and the bullet use the
// icons' pictures.
std::vector<std::pair<std::string_view, std::string_view>> sharedBattlePictures()
{
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    for (const battle::Ammunition& kind : battle::kAmmunition)
        pairs.push_back({kind.icon, battle::shotOf(kind.hitTimer)->picture});
    pairs.push_back({battle::roles::kEnemyAmmunitionIcon, battle::shotOf(battle::roles::kEnemyHitTimer)->picture});
    return pairs;
}

enum class Kind { Jpeg, TransparentGif };

struct Screen {
    const char* form;
    const FormDesign& design;
    Kind kind;
};

const Screen& labScreen()
{
    static const Screen screen{lab::roles::kForm.data(), lab::labDesign(), Kind::Jpeg};
    return screen;
}
const Screen& battleScreen()
{
    static const Screen screen{battle::roles::kForm.data(), battle::battleDesign(), Kind::TransparentGif};
    return screen;
}

QString resourcePath(std::string_view resource)
{
    return QStringLiteral(":/") + QString::fromUtf8(resource.data(), qsizetype(resource.size()));
}
QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const ControlDesign* findControl(const FormDesign& design, std::string_view name)
{
    for (const ControlDesign& control : design.controls)
        if (control.name == name) return &control;
    return nullptr;
}

// The pixel size a control is laid out for, if its twips are whole pixels.
std::optional<QSize> pixelSize(const ControlDesign& control)
{
    float w = control.width / forms::kTwipsPerPixel, h = control.height / forms::kTwipsPerPixel;
    if (w != std::floor(w) || h != std::floor(h)) return std::nullopt;
    return QSize(int(w), int(h));
}

// Every picture a screen shows: its pictured controls, then its picture store.
struct ScreenPicture {
    QString name;  // "Form2.Image8"
    QString resource;
};
QList<ScreenPicture> picturesOf(const Screen& screen)
{
    QList<ScreenPicture> pictures;
    for (const ControlDesign& control : screen.design.controls)
        if (control.kind == ControlKind::Image && !control.picture.empty())
            pictures.append({QString::fromLatin1(screen.form) + u'.' + text(control.name), text(control.picture)});
    for (const forms::StoredPicture& stored : screen.design.pictureStore)
        pictures.append({QString::fromLatin1(screen.form) + u'.' + text(stored.name), text(stored.resource)});
    return pictures;
}

// What a GIF's pixels make of its colours: how many colours, how many of them fully
// transparent (in the colour table when there is one), and how the pixels use alpha.
struct ColourUse {
    int colours = 0;
    int transparentColours = 0;
    int transparentPixels = 0;
    int partlyTransparentPixels = 0;
};
ColourUse colourUse(const QImage& image)
{
    ColourUse use;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb pixel = image.pixel(x, y);
            int alpha = qAlpha(pixel);
            if (alpha == 0) ++use.transparentPixels;
            else if (alpha < 255) ++use.partlyTransparentPixels;
            colours.insert(alpha == 0 ? 0u : pixel);
        }
    use.colours = qMax(int(colours.size()), image.colorCount());
    if (image.colorCount() > 0) {
        for (QRgb entry : image.colorTable())
            if (qAlpha(entry) == 0) ++use.transparentColours;
    } else {
        use.transparentColours = colours.contains(0u) ? 1 : 0;
    }
    return use;
}

bool closeTo(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QList<QPoint> cornersOf(const QImage& image)
{
    int r = image.width() - 1, b = image.height() - 1;
    return {{0, 0}, {r, 0}, {0, b}, {r, b}};
}

// Checks one picture file against its screen's rules; an empty text when it keeps them.
QString faultIn(const QString& path, QSize size, Kind kind, QColor background)
{
    QImageReader reader(path);
    const QByteArray format = kind == Kind::Jpeg ? "jpeg" : "gif";
    if (reader.format() != format) return path + QStringLiteral(" is not ") + QString::fromLatin1(format);
    QImage image = reader.read();
    if (image.isNull()) return path + QStringLiteral(" does not decode: ") + reader.errorString();
    if (image.size() != size)
        return QStringLiteral("%1 is %2 x %3, not %4 x %5")
            .arg(path).arg(image.width()).arg(image.height()).arg(size.width()).arg(size.height());
    if (kind == Kind::Jpeg) {
        // Painted onto the lab window's colour, so no box shows round a drawing (give or take
        // the JPEG's ringing next to an outline).
        for (QPoint corner : cornersOf(image))
            if (!closeTo(image.pixelColor(corner), background, 12))
                return path + QStringLiteral(" has a corner not in the window's colour");
        return {};
    }
    ColourUse use = colourUse(image);
    if (use.colours > 256) return path + QStringLiteral(" has %1 colours").arg(use.colours);
    if (use.transparentColours != 1)
        return path + QStringLiteral(" has %1 transparent colours").arg(use.transparentColours);
    if (use.partlyTransparentPixels > 0) return path + QStringLiteral(" has half-transparent pixels");
    if (use.transparentPixels == 0) return path + QStringLiteral(" uses no transparent pixel");
    if (use.transparentPixels == size.width() * size.height()) return path + QStringLiteral(" is empty");
    // The drawing keeps a margin, so the board shows through at every corner.
    for (QPoint corner : cornersOf(image))
        if (qAlpha(image.pixel(corner)) != 0) return path + QStringLiteral(" has an opaque corner");
    return {};
}

QImage squeezed(const QString& path, QSize size)
{
    return QImage(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The box every mutant is seen in: the lab's stretching result view.
QSize resultViewBox()
{
    const ControlDesign* view = findControl(lab::labDesign(), lab::roles::kResult);
    return view && view->stretch ? pixelSize(*view).value_or(QSize()) : QSize();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program file's icon, as the build puts it into the program on Windows.
const QString kProgramIcon = QStringLiteral(":/program/zorgaly.ico");

// The picture table's row of the program file's icon, which lists its images.
const PictureRow* programIconRow()
{
    for (const PictureRow& row : pictureTable())
        if (row.use == QStringLiteral("windows") && !row.images.isEmpty()) return &row;
    return nullptr;
}

// One image of an .ico file, as the file's directory lists it.
struct IconFileImage {
    int size = 0;  // width and height in pixels
    int bits = 0;  // bits per pixel the directory announces
    QByteArray data;
};

// The images of an .ico file in their order; empty when the file is not a sound .ico.
QList<IconFileImage> iconFileImages(const QByteArray& file)
{
    auto u16 = [&](qsizetype at) { return int(qFromLittleEndian<quint16>(file.constData() + at)); };
    auto u32 = [&](qsizetype at) { return qsizetype(qFromLittleEndian<quint32>(file.constData() + at)); };
    if (file.size() < 6 || u16(0) != 0 || u16(2) != 1) return {};
    const int count = u16(4);
    if (file.size() < 6 + 16 * count) return {};
    QList<IconFileImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int width = quint8(file[entry]), height = quint8(file[entry + 1]);
        const qsizetype length = u32(entry + 8), offset = u32(entry + 12);
        if (width != height || offset > file.size() || length > file.size() - offset) return {};
        // A size of 256 is written as 0.
        images.append({width == 0 ? 256 : width, u16(entry + 6), file.mid(offset, length)});
    }
    return images;
}

// What a 256-colour icon image makes of a picture with soft edges: its mask has one bit a
// pixel, so a pixel is either opaque in its own colour or transparent.
QImage withOneBitTransparency(QImage image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y, qAlpha(pixel) < 128 ? 0u : (pixel | 0xff000000u));
        }
    return image;
}

// The first pixel where two pictures differ, transparent pixels being equal whatever their
// colour; an empty text when they are the same picture.
QString firstDifference(const QImage& got, const QImage& expected)
{
    if (got.size() != expected.size()) return QStringLiteral("the sizes differ");
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
            if (a != b && (qAlpha(a) != 0 || qAlpha(b) != 0))
                return QStringLiteral("pixel %1,%2 is #%3, not #%4")
                    .arg(x).arg(y).arg(a, 8, 16, QLatin1Char('0')).arg(b, 8, 16, QLatin1Char('0'));
        }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(const Screen*)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Every picture the program embeds and every design shows is a row of the picture table,
    // and the other way round; a picture left behind after a rename is named here.
    void theTableListsEveryPictureTheProgramShowsAndNoOther()
    {
        QSet<QString> shown;
        QStringList faults;
        for (const FormDesign* design : {&app::mainMenuDesign(), &lab::labDesign(), &battle::battleDesign()}) {
            QList<ScreenPicture> pictures = picturesOf({design->name.data(), *design, Kind::Jpeg});
            for (const ScreenPicture& p : pictures) {
                shown.insert(p.resource);
                const PictureRow* row = pictureRow(p.resource);
                if (!row || row->use != QStringLiteral("program"))
                    faults << p.name + QStringLiteral(" shows ") + p.resource +
                                  QStringLiteral(", which assets/pictures.csv does not list for the program");
            }
        }
        const QString icon = text(app::kDesktopApplication.icon).mid(2);  // ":/icon/..."
        shown.insert(icon);
        if (!pictureRow(icon)) faults << QStringLiteral("the program's icon ") + icon + QStringLiteral(" is not in assets/pictures.csv");
        for (const PictureRow& row : pictureTable())
            if (row.use == QStringLiteral("program") && !shown.contains(row.picture))
                faults << QStringLiteral("assets/pictures.csv lists ") + row.picture +
                              QStringLiteral(" for the program, but no design shows it and it is not the program's icon");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A picture is drawn at the size its control is laid out for; in a box with a border it may
    // be smaller (the container's barrel has room round it); a stretching box takes any size.
    void eachControlIsLaidOutForItsPicture()
    {
        for (const Screen* screen : {&labScreen(), &battleScreen()})
            for (const ControlDesign& control : screen->design.controls) {
                if (control.kind != ControlKind::Image || control.picture.empty() || control.stretch) continue;
                const QString name = QString::fromLatin1(screen->form) + u'.' + text(control.name);
                const PictureRow* row = pictureRow(text(control.picture));
                QVERIFY2(row && row->size, qPrintable(name + QStringLiteral(": no size in the picture table")));
                std::optional<QSize> box = pixelSize(control);
                QVERIFY2(box, qPrintable(name + QStringLiteral(" is not laid out in whole pixels")));
                const bool fits = control.border ? box->width() > row->size->width() && box->height() > row->size->height()
                                                 : *box == *row->size;
                QVERIFY2(fits, qPrintable(QStringLiteral("%1 is laid out for %2 x %3, its picture %4 is %5 x %6")
                                              .arg(name).arg(box->width()).arg(box->height()).arg(row->picture)
                                              .arg(row->size->width()).arg(row->size->height())));
            }
    }

    void everyPictureKeepsItsScreensRules_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QColor>("background");
        for (const Screen* screen : {&labScreen(), &battleScreen()}) {
            forms::Color window = forms::resolve(screen->design.backColor);
            QColor background(window.r, window.g, window.b);
            for (const ScreenPicture& p : picturesOf(*screen))
                QTest::newRow(qPrintable(p.name)) << p.resource << screen->kind << background;
        }
    }

    // Each file of the picture's row: the picture at its size, and every copy of the drawing
    // (twice the size for HiDPI screens, the result view's box) at the copy's size.
    void everyPictureKeepsItsScreensRules()
    {
        QFETCH(QString, resource);
        QFETCH(Kind, kind);
        QFETCH(QColor, background);
        const PictureRow* row = pictureRow(resource);
        QVERIFY2(row && row->size, qPrintable(resource + QStringLiteral(" has no size in assets/pictures.csv")));
        QString normal = faultIn(QStringLiteral(":/") + resource, *row->size, kind, background);
        QVERIFY2(normal.isEmpty(), qPrintable(normal));
        for (const QString& copy : row->copies) {
            QString fault = faultIn(QStringLiteral(":/") + row->fileOf(copy), row->sizeOf(copy), kind, background);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // The host finds the HiDPI copy the table makes.
        const QByteArray utf8 = resource.toUtf8();
        QCOMPARE(forms::qt::hiDpiPath({std::string_view(utf8.constData(), size_t(utf8.size()))}),
                 QStringLiteral(":/") + row->fileOf(QStringLiteral("@2x")));
    }

    // The pictures that fly over the others, whose edges render.py keeps in their own colour,
    // are the shots' pictures.
    void theFlyingPicturesAreTheShots()
    {
        QSet<QString> flying, shots;
        for (const PictureRow& row : pictureTable())
            if (row.flies) flying.insert(row.picture);
        for (const battle::Shot& shot : battle::kShots)
            shots.insert(text(findControl(battle::battleDesign(), shot.picture)->picture));
        QCOMPARE(flying, shots);
    }

    // The drawings made for the result view's box are the stored mutants', for that box.
    void theViewCopiesAreTheStoredPicturesForTheResultView()
    {
        QSet<QString> drawnForAView, stored;
        for (const PictureRow& row : pictureTable())
            if (std::optional<QSize> box = row.viewBox()) {
                drawnForAView.insert(row.picture);
                QCOMPARE(*box, resultViewBox());
            }
        for (const forms::StoredPicture& picture : lab::labDesign().pictureStore) stored.insert(text(picture.resource));
        QCOMPARE(drawnForAView, stored);
    }

    void everyMutantHasItsViewSourceAtBothScales_data()
    {
        QTest::addColumn<QString>("resource");
        for (const forms::StoredPicture& stored : lab::labDesign().pictureStore)
            QTest::addRow("%s", stored.name.data()) << text(stored.resource);
    }

    // The result view stretches whichever mutant it shows over its box, and draws it from a
    // view source made at the box's size: at 1x and 2x, in the lab's format, on its colour, and
    // the same drawing as the stored picture (which is that view squeezed to the natural size).
    void everyMutantHasItsViewSourceAtBothScales()
    {
        QFETCH(QString, resource);
        const QByteArray utf8 = resource.toUtf8();
        const forms::Picture picture{std::string_view(utf8.constData(), size_t(utf8.size()))};
        const QSize box = resultViewBox();
        QCOMPARE(box, QSize(209, 217));
        forms::Color window = forms::resolve(lab::labDesign().backColor);
        const QColor background(window.r, window.g, window.b);
        const QString view = forms::qt::viewSourcePath(picture, box, false);
        const QString large = forms::qt::viewSourcePath(picture, box, true);
        for (auto [path, size] : {std::pair{view, box}, std::pair{large, box * 2}}) {
            QString fault = faultIn(path, size, Kind::Jpeg, background);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }

        const QImage stored(resourcePath(picture.resource));
        const double same = meanDifference(squeezed(view, stored.size()), stored);
        const double sameLarge = meanDifference(squeezed(large, box), QImage(view));
        // Against another mutant's view, to show the measure tells drawings apart.
        const auto& store = lab::labDesign().pictureStore;
        const auto other = store[0].resource == picture.resource ? store[1] : store[0];
        const double different = meanDifference(
            squeezed(forms::qt::viewSourcePath({other.resource}, box, false), stored.size()), stored);
        qInfo("view squeezed against the stored picture %.1f, 2x against 1x %.1f, another mutant %.1f", same,
              sameLarge, different);
        QVERIFY2(same < 6.0 && sameLarge < 6.0, "the view source is not the stored picture's drawing");
        QVERIFY(different > 4 * std::max(same, 1.0));
    }

    void aStretchedPictureComesFromItsViewSource_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("drawnFrom");  // device pixels; empty for no picture
        QTest::addColumn<qreal>("drawnAtRatio");
        // A mutant, drawn for the result view, and the container's barrel, drawn for no view.
        const QString mutant = text(lab::labDesign().pictureStore[0].resource);
        const QString barrel = text(findControl(lab::labDesign(), lab::roles::kContainer)->picture);
        const QSize mutantHiDpi = pictureRow(mutant)->sizeOf(QStringLiteral("@2x"));
        const QSize barrelHiDpi = pictureRow(barrel)->sizeOf(QStringLiteral("@2x"));
        const QSize view = resultViewBox();
        QTest::newRow("1x: the view") << mutant << view << 1.0 << view << 1.0;
        QTest::newRow("2x: the HiDPI view") << mutant << view << 2.0 << view * 2 << 2.0;
        QTest::newRow("1.5x: the HiDPI view, made smaller") << mutant << view << 1.5 << view * 2 << 2.0;
        QTest::newRow("another box: the HiDPI copy") << mutant << QSize(100, 100) << 1.0 << mutantHiDpi << 2.0;
        QTest::newRow("no view source: the HiDPI copy") << barrel << view << 1.0 << barrelHiDpi << 2.0;
        QTest::newRow("no such picture") << "lab/no-such-picture.jpg" << view << 1.0 << QSize() << 0.0;
    }

    void aStretchedPictureComesFromItsViewSource()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);
        QFETCH(QSize, drawnFrom);
        QFETCH(qreal, drawnAtRatio);
        const QByteArray utf8 = resource.toUtf8();
        QPixmap pixmap = forms::qt::stretchedPixmapFor({std::string_view(utf8.constData(), size_t(utf8.size()))}, box, ratio);
        QCOMPARE(pixmap.isNull(), drawnFrom.isEmpty());
        if (pixmap.isNull()) return;
        QCOMPARE(pixmap.size(), drawnFrom);
        QCOMPARE(pixmap.devicePixelRatio(), drawnAtRatio);
    }

    // Mutating every set shows the whole store one picture after another; only the picture
    // shown and the one before stay decoded, and what the screens show as designed stays.
    void onlyTheLastTwoStretchedPicturesStayDecoded()
    {
        const QSize box = resultViewBox();
        const auto& store = lab::labDesign().pictureStore;
        auto drawn = [&](size_t i) { return forms::qt::stretchedPixmapFor({store[i].resource}, box, 1.0).cacheKey(); };
        // A fresh decoding carries a key of its own; one kept is drawn with the same key.
        const forms::Picture barrel{"lab/barrel.jpg"};
        QVERIFY(forms::qt::preloadPicture(barrel, 1.0).isEmpty());
        const qint64 barrelKey = forms::qt::pixmapFor(barrel, 1.0).cacheKey();

        const qint64 first = drawn(0), second = drawn(1);
        QCOMPARE(drawn(1), second);
        QCOMPARE(drawn(0), first);  // the one before is still there
        const qint64 third = drawn(2);
        QCOMPARE(drawn(0), first);
        QCOMPARE(drawn(2), third);
        QVERIFY(drawn(1) != second);  // let go: decoded again

        for (size_t i = 0; i < store.size(); ++i) drawn(i);
        QVERIFY(drawn(0) != first);
        QCOMPARE(forms::qt::pixmapFor(barrel, 1.0).cacheKey(), barrelKey);
    }

    void sharedBattlePicturesAreOnePicture_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("flying");
        for (const auto& [icon, flying] : sharedBattlePictures())
            QTest::addRow("%s/%s", std::string(icon).c_str(), std::string(flying).c_str()) << text(icon) << text(flying);
    }

    void sharedBattlePicturesAreOnePicture()
    {
        QFETCH(QString, icon);
        QFETCH(QString, flying);
        const ControlDesign* a = findControl(battle::battleDesign(), icon.toStdString());
        const ControlDesign* b = findControl(battle::battleDesign(), flying.toStdString());
        QVERIFY(a && b);
        QVERIFY(!a->picture.empty());
        QCOMPARE(text(b->picture), text(a->picture));
    }

    void eachScreenHasItsCountOfDistinctPictures_data()
    {
        QTest::addColumn<const Screen*>("screen");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("distinct");
        // Every mutant has a drawing of its own; the battle shares four pictures between pairs.
        QTest::newRow("lab") << &labScreen() << 37 << 37;
        QTest::newRow("battle") << &battleScreen() << 20 << 16;
    }

    void eachScreenHasItsCountOfDistinctPictures()
    {
        QFETCH(const Screen*, screen);
        QFETCH(int, pictures);
        QFETCH(int, distinct);
        const QList<ScreenPicture> all = picturesOf(*screen);
        QSet<QString> resources;
        QSet<QByteArray> contents;
        for (const ScreenPicture& p : all) {
            resources.insert(p.resource);
            QByteArray bytes = bytesOf(resourcePath(p.resource.toStdString()));
            QVERIFY2(!bytes.isEmpty(), qPrintable(p.name + QStringLiteral(": no ") + p.resource));
            contents.insert(bytes);
        }
        QCOMPARE(all.size(), pictures);
        QCOMPARE(resources.size(), distinct);
        // Distinct names must also be distinct drawings, not one file copied.
        QCOMPARE(contents.size(), distinct);
    }

    void theIconIsSmallWithFewColours()
    {
        const QString path = text(app::kDesktopApplication.icon);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QImage icon = reader.read();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), pictureRow(path.mid(2))->size.value_or(QSize()));
        QVERIFY2(icon.colorCount() > 0 && icon.colorCount() <= 256, "the icon is not a 256-colour picture");
        QSet<QRgb> used;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) used.insert(icon.pixel(x, y));
        QVERIFY(used.size() <= 256);
        // A drawing, not a flat placeholder.
        QVERIFY(used.size() > 8);
    }

    void theProgramFilesIconCarriesTheWindowsPicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<int>>("sizes");
        // The images the picture table lists for the program file's icon, each its picture of
        // that size: in 256 colours as a Windows bitmap of 8 bits a pixel, the others in 32-bit
        // colour, for the file managers that show them larger.
        const PictureRow* icon = programIconRow();
        QVERIFY2(icon, "assets/pictures.csv lists no images of the program file's icon");
        QList<int> sizes;
        for (const QString& image : icon->images) sizes.append(icon->imageSizeOf(image));
        for (const QString& image : icon->images) {
            const int bits = image.endsWith(QStringLiteral("-256c")) ? 8 : 32;
            QTest::addRow("%s", qPrintable(image)) << icon->imageSizeOf(image) << bits
                                                      << QStringLiteral(":/") + icon->imageFileOf(image) << sizes;
        }
    }

    void theProgramFilesIconCarriesTheWindowsPicture()
    {
        QFETCH(int, size);
        QFETCH(int, bits);
        QFETCH(QString, picture);
        QFETCH(QList<int>, sizes);
        QByteArray file = bytesOf(kProgramIcon);
        const QList<IconFileImage> images = iconFileImages(file);
        QList<int> found;
        for (const IconFileImage& image : images) found.append(image.size);
        QCOMPARE(found, sizes);
        const int index = int(sizes.indexOf(size));
        // The 256-colour image is the very picture the main menu window shows.
        if (bits == 8) QCOMPARE(picture, text(app::kDesktopApplication.icon));
        const QByteArray& data = images[index].data;
        QCOMPARE(images[index].bits, bits);
        if (bits == 8) {
            // A Windows bitmap (its header is 40 bytes long) in 8 bits a pixel, as the
            // directory says, with at most 256 colours in its palette.
            QVERIFY(data.size() > 40);
            QCOMPARE(qFromLittleEndian<quint32>(data.constData()), 40u);
            QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 14), quint16(8));
            QVERIFY(qFromLittleEndian<quint32>(data.constData() + 32) <= 256u);
        } else {
            // A PNG in 8 bits per channel with alpha (colour type 6).
            QVERIFY(data.startsWith("\x89PNG\r\n\x1a\n"));
            QCOMPARE(int(data[24]), 8);
            QCOMPARE(int(data[25]), 6);
        }

        QBuffer buffer(&file);
        QImageReader reader(&buffer, "ico");
        QVERIFY2(reader.jumpToImage(index), qPrintable(reader.errorString()));
        const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!got.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(got.size(), QSize(size, size));
        QImage expected = QImage(picture).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(expected.size(), QSize(size, size));
        if (bits == 8) expected = withOneBitTransparency(expected);
        const QString difference = firstDifference(got, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
