// The faces a screen's text is drawn in: the face the design names where the machine has it
// with Russian letters, the Debian stand-in otherwise. ctest runs this under three font
// configurations, named by ZORGALY_TEST_FACES: the machine's own (unset), one where "Comic Sans
// MS" and "Times New Roman" are there with Russian letters ("named"), and one where "Comic Sans
// MS" has Latin letters only ("latin-only").

#include "game_play.h"

#include "hosts/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>

namespace {

QString setup() { return qEnvironmentVariable("ZORGALY_TEST_FACES"); }

// Which designed families this configuration has as faces with Russian letters.
bool namedFaceUsable(const QString& designed)
{
    if (setup() == QLatin1String("named")) return designed == "Comic Sans MS" || designed == "Times New Roman";
    return false;
}

}  // namespace

class QtNamedFacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The configuration is what this run says it is: otherwise a wrong answer below could
        // come from a machine that happens to lack or have a face.
        const QStringList families = QFontDatabase::families();
        if (setup() == QLatin1String("named")) {
            QVERIFY(families.contains("Comic Sans MS"));
            QVERIFY(families.contains("Times New Roman"));
        } else if (setup() == QLatin1String("latin-only")) {
            QVERIFY(families.contains("Comic Sans MS"));
            QVERIFY(!QFontDatabase::writingSystems("Comic Sans MS").contains(QFontDatabase::Cyrillic));
        } else {
            QVERIFY(setup().isEmpty());
            QVERIFY2(!families.contains("Comic Sans MS") && !families.contains("Times New Roman"),
                     "this machine has the named faces; the named run covers that case");
        }
    }

    void faceOfEachDesignedFamily_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comfortaa";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("MS Sans Serif (never installed here)") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("the default font") << QString() << "Liberation Sans";
    }

    void faceOfEachDesignedFamily()
    {
        QFETCH(QString, designed);
        QFETCH(QString, standIn);
        const QString expected = namedFaceUsable(designed) ? designed : standIn;
        for (bool bold : {false, true}) {
            QByteArray family = designed.toUtf8();
            QFont font = forms::qt::toQFont({std::string_view(family.constData(), size_t(family.size())), 19.5f, bold});
            QCOMPARE(QFontInfo(font).family(), expected);
            // Whatever face is chosen draws the screens' Russian letters itself.
            QFontMetrics metrics(font);
            for (char32_t letter : {U'Ж', U'ы', U'Ё'}) QVERIFY(metrics.inFontUcs4(letter));
        }
    }

    // The main menu as the game builds it: its title logo and buttons in those faces.
    void mainMenuDrawsInThem()
    {
        GameProgram game;
        const struct {
            const char* control;
            QString designed, standIn;
        } rows[] = {
            {"Label2", "Times New Roman", "Liberation Serif"},
            {"Label3", "Times New Roman", "Liberation Serif"},
            {"Command1", "Comic Sans MS", "Comfortaa"},
            {"Label4", "Comic Sans MS", "Comfortaa"},
            {"Label1", QString(), "Liberation Sans"},
        };
        for (const auto& row : rows) {
            const QString expected = namedFaceUsable(row.designed) ? row.designed : row.standIn;
            QCOMPARE(QFontInfo(game.widget("Form1", row.control).font()).family(), expected);
        }
    }

    // A message box takes the application's font. On Windows that is the system's dialog face
    // where the machine has it with Russian letters, else the default font's stand-in: never
    // the serif Qt falls back on for a dialog face that is only a name (as under Wine).
    void messageBoxesDrawInTheDefaultFace()
    {
#ifndef Q_OS_WIN
        QSKIP("on Linux the message boxes take the desktop's own font");
#endif
        GameProgram game;
        QMessageBox box;
        const QString face = QFontInfo(box.font()).family();
        QCOMPARE(face, QFontInfo(forms::qt::toQFont(forms::Font{})).family());
        QVERIFY2(QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic), qPrintable(face));
    }
};

QTEST_MAIN(QtNamedFacesTest)
#include "qt_named_faces_test.moc"
