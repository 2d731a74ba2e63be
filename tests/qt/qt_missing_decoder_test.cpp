// On a machine without Qt's image format modules (JPEG and GIF are plugins), a picture of the
// game cannot be decoded: the start stops with the runtime's report, which must say that the
// picture could not be read and why, in Qt's words, and not that the file is no picture.

#include "app/main_menu.h"
#include "hosts/qt/application.h"
#include "hosts/qt/pictures.h"
#include "lab/lab_screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

class QtMissingDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void noJpegModuleIsNamedAsSuch()
    {
        QVERIFY2(!QImageReader::supportedImageFormats().contains("jpeg"), "the JPEG module is still found");
        QString why = forms::qt::preloadFormPictures(*lab::labScreen().design, 1.0);
        qInfo("%s", qPrintable(why));
        QVERIFY2(why.startsWith(QStringLiteral("Не удалось загрузить картинку lab/")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("картинку формата JPEG не удалось прочитать: ")), qPrintable(why));
        QVERIFY2(!why.contains(QStringLiteral("это не картинка")), qPrintable(why));
    }

    void aPngNeedsNoModule()
    {
        // The icon is a PNG, which Qt decodes without any module.
        QVERIFY(!QImage(QStringLiteral(":/icon/zorgaly-32-256c.png")).isNull());
    }
};

int main(int argc, char** argv)
{
    // Plugins come only from a folder that holds the platforms and nothing else, as on a
    // machine where the image format modules were never installed.
    // Copied, not linked: a link on Windows is a shortcut file, which Qt does not follow.
    QTemporaryDir plugins;
    QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    bool copied = plugins.isValid() && QDir(plugins.path()).mkdir(QStringLiteral("platforms"));
    for (const QString& file : platforms.entryList(QDir::Files))
        copied = copied && QFile::copy(platforms.filePath(file), plugins.filePath(QStringLiteral("platforms/") + file));
    if (!copied) qFatal("cannot make a plugin folder without image formats");
    QCoreApplication::setLibraryPaths({plugins.path()});
    QApplication app(argc, argv);
    QtMissingDecoderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_missing_decoder_test.moc"
