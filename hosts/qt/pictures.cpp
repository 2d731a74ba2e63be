#include "hosts/qt/pictures.h"

#include "hosts/qt/conversions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QList>

#include <algorithm>
#include <string_view>

namespace forms::qt {

namespace {

struct Decoded {
    QPixmap pixmap;
    QString failure;  // empty when the pixmap is good
};

// Every resource decoded so far that is kept for good: what the designs show, and every
// failure (a missing view source is looked for only once).
QHash<QString, Decoded>& keptPictures()
{
    static QHash<QString, Decoded> pictures;
    return pictures;
}

// The pictures decoded only to be drawn, most recently drawn first; the rest are let go.
constexpr qsizetype kRecentlyDrawnKept = 2;
struct RecentPicture {
    QString path;
    Decoded decoded;
};
QList<RecentPicture>& recentlyDrawn()
{
    static QList<RecentPicture> pictures;
    return pictures;
}

// Pixmaps must not outlive the application: the caches are emptied when it goes.
bool cleanUpRegistered = false;
void forgetDecodedPictures()
{
    keptPictures().clear();
    recentlyDrawn().clear();
    cleanUpRegistered = false;
}

// The formats the pictures come in, by how a whole file begins and ends. The decoders fill
// whatever is missing from a file cut short with grey and report success, which would draw
// half a picture; a file that begins like one of these must also end like it.
struct Container {
    std::string_view name, start, end;
};
constexpr Container kContainers[] = {
    {"JPEG", "\xFF\xD8\xFF", "\xFF\xD9"},                   // start and end of image
    {"GIF", "GIF8", "\x3B"},                                 // the trailer
    {"PNG", "\x89PNG\r\n\x1A\n", "IEND\xAE\x42\x60\x82"},  // the closing chunk
};

QByteArrayView view(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

const Container* containerOf(const QByteArray& bytes)
{
    for (const Container& c : kContainers)
        if (bytes.startsWith(view(c.start))) return &c;
    return nullptr;
}

bool cutShort(const QByteArray& bytes)
{
    const Container* c = containerOf(bytes);
    return c && !bytes.endsWith(view(c->end));
}

QString decodingFailure(const QImageReader& reader, const QByteArray& bytes)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        // A file that begins like a known picture but finds no decoder: Qt's image format
        // module is missing, not the picture broken. Say so, in Qt's own words.
        if (const Container* c = containerOf(bytes))
            return QStringLiteral("картинку формата %1 не удалось прочитать: %2")
                .arg(QLatin1String(c->name.data(), static_cast<qsizetype>(c->name.size())), reader.errorString());
        return QStringLiteral("это не картинка или её формат не поддерживается");
    case QImageReader::InvalidDataError: return QStringLiteral("данные картинки повреждены");
    default: return QStringLiteral("картинку не удалось прочитать (%1)").arg(reader.errorString());
    }
}

Decoded decode(const QString& path, qreal ratio)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("такой картинки нет среди ресурсов программы")};
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return {{}, QStringLiteral("файл пуст")};
    // Checked before decoding: a cut JPEG would also fill the log with the decoder's complaints.
    if (cutShort(bytes)) return {{}, QStringLiteral("файл обрезан, картинка в нём неполная")};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) return {{}, decodingFailure(reader, bytes)};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return {pixmap, {}};
}

// Whether a decoded picture stays for good or only while it is among the last drawn.
enum class Keep { ForGood, WhileRecent };

Decoded decoded(const QString& path, qreal ratio, Keep keep)
{
    auto& kept = keptPictures();
    if (auto it = kept.constFind(path); it != kept.constEnd()) return *it;
    auto& recent = recentlyDrawn();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (recent[i].path != path) continue;
        if (keep == Keep::ForGood) return *kept.insert(path, recent.takeAt(i).decoded);
        recent.move(i, 0);
        return recent.front().decoded;
    }
    if (!cleanUpRegistered) {
        qAddPostRoutine(forgetDecodedPictures);
        cleanUpRegistered = true;
    }
    Decoded fresh = decode(path, ratio);
    if (keep == Keep::ForGood || !fresh.failure.isEmpty()) return *kept.insert(path, fresh);
    recent.prepend({path, fresh});
    while (recent.size() > kRecentlyDrawnKept) recent.removeLast();
    return fresh;
}

QString resourcePath(const Picture& picture) { return QStringLiteral(":/") + toQString(picture.resource); }

// The copy a screen of this ratio draws: the HiDPI one where it is there and good.
Decoded bestCopy(const Picture& picture, qreal devicePixelRatio, Keep keep)
{
    if (devicePixelRatio > 1.0) {
        Decoded large = decoded(hiDpiPath(picture), 2.0, keep);
        if (large.failure.isEmpty()) return large;
    }
    return decoded(resourcePath(picture), 1.0, keep);
}

// "animals/fox.jpg" with "@209x217" before its extension.
QString withSuffix(const Picture& picture, const QString& suffix)
{
    QString path = resourcePath(picture);
    qsizetype dot = path.lastIndexOf(u'.');
    qsizetype slash = path.lastIndexOf(u'/');
    if (dot <= slash) return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

}  // namespace

QString hiDpiPath(const Picture& picture) { return withSuffix(picture, QStringLiteral("@2x")); }

QString viewSourcePath(const Picture& picture, QSize box, bool hiDpi)
{
    QString suffix = QStringLiteral("@%1x%2").arg(box.width()).arg(box.height());
    return withSuffix(picture, hiDpi ? suffix + QStringLiteral("@2x") : suffix);
}

QPixmap pixmapFor(const Picture& picture, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    return bestCopy(picture, devicePixelRatio, Keep::WhileRecent).pixmap;
}

QPixmap stretchedPixmapFor(const Picture& picture, QSize box, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    bool hiDpi = devicePixelRatio > 1.0;
    Decoded view = decoded(viewSourcePath(picture, box, hiDpi), hiDpi ? 2.0 : 1.0, Keep::WhileRecent);
    if (view.failure.isEmpty()) return view.pixmap;
    return bestCopy(picture, std::max<qreal>(devicePixelRatio, 2.0), Keep::WhileRecent).pixmap;
}

QString preloadPicture(const Picture& picture, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    return bestCopy(picture, devicePixelRatio, Keep::ForGood).failure;
}

QString preloadFormPictures(const FormDesign& design, qreal devicePixelRatio)
{
    auto named = [](std::string_view resource, const QString& why) {
        return QStringLiteral("Не удалось загрузить картинку %1: %2").arg(toQString(resource), why);
    };
    // What the controls show is decoded now and kept for drawing.
    for (const ControlDesign& control : design.controls)
        if (QString why = preloadPicture({control.picture}, devicePixelRatio); !why.isEmpty())
            return named(control.picture, why);
    // A stored picture is drawn only once a control shows it, in that control's size: it is
    // checked now and let go, so that a store of dozens of pictures costs no memory.
    for (const StoredPicture& stored : design.pictureStore) {
        QString path = resourcePath({stored.resource});
        if (keptPictures().contains(path)) continue;
        if (QString why = decode(path, 1.0).failure; !why.isEmpty()) return named(stored.resource, why);
    }
    return {};
}

}  // namespace forms::qt
