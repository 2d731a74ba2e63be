#pragma once
// The picture table (assets/pictures.csv) as the picture test reads it: one row per drawing,
// with the files made of it. The build passes the table's path as ZORGALY_PICTURE_TABLE.

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <utility>

struct PictureRow {
    QString picture;  // "lab/turtle.jpg"
    QString use;      // "program", "desktop" or "windows"
    std::optional<QSize> size;
    QStringList copies;  // "@2x", "@209x217", "@209x217@2x"
    bool flies = false;
    QStringList images;  // of a file of several images: "16", "32-256c" (in 256 colours), ...

    // The picture an image of a file of several is made from: "16" of "icon/zorgaly.ico" is
    // "icon/zorgaly-16.png".
    QString imageFileOf(const QString& image) const
    {
        return picture.left(picture.lastIndexOf(u'.')) + u'-' + image + QStringLiteral(".png");
    }

    // An image's width and height in pixels: "32-256c" is 32 x 32.
    int imageSizeOf(const QString& image) const
    {
        static const QRegularExpression form(QStringLiteral("^(\\d+)(-256c)?$"));
        const QRegularExpressionMatch m = form.match(image);
        if (!m.hasMatch()) qFatal("pictures.csv: %s has an image %s of no known size", qPrintable(picture), qPrintable(image));
        return m.captured(1).toInt();
    }

    // The file of a copy: "lab/mu-mu.jpg" and "@2x" give "lab/mu-mu@2x.jpg".
    QString fileOf(const QString& copy) const
    {
        const qsizetype dot = picture.lastIndexOf(u'.');
        return picture.left(dot) + copy + picture.mid(dot);
    }

    // A copy's pixel size: "@2x" twice the picture's, "@209x217" that box, "@209x217@2x" twice it.
    QSize sizeOf(const QString& copy) const
    {
        static const QRegularExpression form(QStringLiteral("^(?:@(\\d+)x(\\d+))?(@2x)?$"));
        const QRegularExpressionMatch m = form.match(copy);
        if (!m.hasMatch() || copy.isEmpty()) qFatal("pictures.csv: %s has a copy %s of no known size", qPrintable(picture), qPrintable(copy));
        QSize base = m.captured(1).isEmpty() ? size.value_or(QSize()) : QSize(m.captured(1).toInt(), m.captured(2).toInt());
        return m.captured(3).isEmpty() ? base : base * 2;
    }

    // The box the drawing is made for where a stretching view shows it, if it is.
    std::optional<QSize> viewBox() const
    {
        for (const QString& copy : copies)
            if (copy != QStringLiteral("@2x") && !copy.endsWith(QStringLiteral("@2x"))) return sizeOf(copy);
        return std::nullopt;
    }
};

inline QList<PictureRow> readPictureTable()
{
    QFile file(QStringLiteral(ZORGALY_PICTURE_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", ZORGALY_PICTURE_TABLE);
    QList<PictureRow> rows;
    bool columnNames = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (std::exchange(columnNames, false)) continue;
        const QStringList f = line.split(u',');
        if (f.size() != 6) qFatal("pictures.csv: a row of %d fields: %s", int(f.size()), qPrintable(line));
        PictureRow row{f[0], f[1], std::nullopt, {}, f[5] == QStringLiteral("yes"), {}};
        // A file of several images lists them in the width column and has no height.
        if (f[2] != QStringLiteral("-") && f[3] == QStringLiteral("-")) row.images = f[2].split(u' ');
        else if (f[2] != QStringLiteral("-")) row.size = QSize(f[2].toInt(), f[3].toInt());
        if (f[4] != QStringLiteral("-")) row.copies = f[4].split(u' ');
        rows.append(row);
    }
    return rows;
}

inline const QList<PictureRow>& pictureTable()
{
    static const QList<PictureRow> table = readPictureTable();
    return table;
}

// The row of a picture; nullptr for a picture the table does not list.
inline const PictureRow* pictureRow(const QString& picture)
{
    for (const PictureRow& row : pictureTable())
        if (row.picture == picture) return &row;
    return nullptr;
}
