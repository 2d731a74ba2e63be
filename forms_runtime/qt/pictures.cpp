#include "forms_runtime/qt/pictures.h"

#include "forms_runtime/qt/conversions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>

#include <string_view>

namespace forms::qt {

namespace {

struct Decoded {
    QPixmap pixmap;
    QString failure;  // empty when the pixmap is good
};

// Every resource decoded so far, the failures too, so that nothing is decoded twice. The
// game has a fixed few dozen small pictures: nothing is ever evicted.
QHash<QString, Decoded>& decodedPictures()
{
    static QHash<QString, Decoded> pictures;
    return pictures;
}

// Pixmaps must not outlive the application: the cache is emptied when it goes.
bool cleanUpRegistered = false;
void forgetDecodedPictures()
{
    decodedPictures().clear();
    cleanUpRegistered = false;
}

// The formats the pictures come in, by how a whole file begins and ends. The decoders fill
// whatever is missing from a file cut short with grey and report success, which would draw
// half a picture; a file that begins like one of these must also end like it.
struct Container {
    std::string_view start, end;
};
constexpr Container kContainers[] = {
    {"\xFF\xD8\xFF", "\xFF\xD9"},                   // JPEG: start and end of image
    {"GIF8", "\x3B"},                               // GIF: the trailer
    {"\x89PNG\r\n\x1A\n", "IEND\xAE\x42\x60\x82"},  // PNG: the closing chunk
};

QByteArrayView view(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

bool cutShort(const QByteArray& bytes)
{
    for (const Container& c : kContainers)
        if (bytes.startsWith(view(c.start))) return !bytes.endsWith(view(c.end));
    return false;
}

QString decodingFailure(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return QStringLiteral("это не картинка или её формат не поддерживается");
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
    if (image.isNull()) return {{}, decodingFailure(reader)};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return {pixmap, {}};
}

const Decoded& decoded(const QString& path, qreal ratio)
{
    auto& pictures = decodedPictures();
    auto it = pictures.find(path);
    if (it != pictures.end()) return *it;
    if (!cleanUpRegistered) {
        qAddPostRoutine(forgetDecodedPictures);
        cleanUpRegistered = true;
    }
    return *pictures.insert(path, decode(path, ratio));
}

// The copy a screen of this ratio draws: the HiDPI one where it is there and good.
const Decoded& bestCopy(const Picture& picture, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const Decoded& large = decoded(hiDpiPath(picture), 2.0);
        if (large.failure.isEmpty()) return large;
    }
    return decoded(QStringLiteral(":/") + toQString(picture.resource), 1.0);
}

}  // namespace

QString hiDpiPath(Picture picture)
{
    QString path = QStringLiteral(":/") + toQString(picture.resource);
    qsizetype dot = path.lastIndexOf(u'.');
    qsizetype slash = path.lastIndexOf(u'/');
    if (dot <= slash) return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap pixmapFor(const Picture& picture, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    return bestCopy(picture, devicePixelRatio).pixmap;
}

QString preloadPicture(const Picture& picture, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    return bestCopy(picture, devicePixelRatio).failure;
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
        QString path = QStringLiteral(":/") + toQString(stored.resource);
        if (decodedPictures().contains(path)) continue;
        if (QString why = decode(path, 1.0).failure; !why.isEmpty()) return named(stored.resource, why);
    }
    return {};
}

}  // namespace forms::qt
