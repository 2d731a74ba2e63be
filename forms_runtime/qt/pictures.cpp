#include "forms_runtime/qt/pictures.h"

#include "forms_runtime/qt/conversions.h"

#include <QFile>
#include <QPixmapCache>

namespace forms::qt {

QString hiDpiPath(Picture picture)
{
    QString path = QStringLiteral(":/") + toQString(picture.resource);
    qsizetype dot = path.lastIndexOf(u'.');
    qsizetype slash = path.lastIndexOf(u'/');
    if (dot <= slash) return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap pixmapFor(Picture picture, qreal devicePixelRatio)
{
    if (picture.empty()) return {};
    QString path = QStringLiteral(":/") + toQString(picture.resource);
    qreal ratio = 1.0;
    if (devicePixelRatio > 1.0) {
        QString large = hiDpiPath(picture);
        if (QFile::exists(large)) {
            path = large;
            ratio = 2.0;
        }
    }
    // Several controls show the same picture (the lab's result view, the flying ammunition):
    // the cache keeps one decoded copy of each.
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        if (pixmap.isNull()) return {};
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

}  // namespace forms::qt
