// The check made before Qt loads its platform plugin: where the platform asked for has no
// display, the program must refuse in a sentence instead of Qt's abort; wherever Qt could
// start (a display of either kind, a platform that needs none), it must not stand in the way.

#include "hosts/qt/display.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using forms::qt::DisplayEnvironment;
using forms::qt::displayEnvironment;
using forms::qt::missingDisplay;

// Qt Test runs each slot that has a partner ending in _data once per row of that partner. The
// first test hands missingDisplay a hand-filled DisplayEnvironment, so the process's own variables
// play no part. The second checks how displayEnvironment picks the platform from the arguments and
// QT_QPA_PLATFORM. The third feeds the result of displayEnvironment into missingDisplay. The last
// two change the process's environment, and put it back before they compare anything.
class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void refusesOnlyWhereThePlatformHasNoDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("reason");  // empty: the program may start

        QTest::newRow("default, X display") << "" << ":0" << "" << "";
        QTest::newRow("default, Wayland display") << "" << "" << "wayland-0" << "";
        QTest::newRow("default, none") << "" << "" << "" << "neither DISPLAY nor WAYLAND_DISPLAY is set";
        QTest::newRow("xcb, X display") << "xcb" << ":1" << "" << "";
        // A platform named alone is judged by its own variable: the Wayland display does not help
        // xcb.
        QTest::newRow("xcb, Wayland display only") << "xcb" << "" << "wayland-0" << "DISPLAY is not set";
        // Options after the colon leave the name in force, so the reason is the same as for plain
        // xcb.
        QTest::newRow("xcb with options, none") << "xcb:nograb" << "" << "" << "DISPLAY is not set";
        QTest::newRow("wayland, X display only") << "wayland" << ":0" << "" << "WAYLAND_DISPLAY is not set";
        QTest::newRow("wayland-egl, Wayland display") << "wayland-egl" << "" << "wayland-1" << "";
        QTest::newRow("list falls back to xcb") << "wayland;xcb" << ":0" << "" << "";
        // The reason names the variables in the order of the list, here Wayland first; with no
        // platform named, DISPLAY comes first.
        QTest::newRow("list, none") << "wayland;xcb" << "" << ""
                                    << "neither WAYLAND_DISPLAY nor DISPLAY is set";
        // One entry that needs no display is enough for the whole list, even though xcb could not
        // start.
        QTest::newRow("list with a displayless entry") << "xcb;offscreen" << "" << "" << "";
        for (const char* displayless : {"offscreen", "minimal", "vnc", "eglfs", "linuxfb"})
            QTest::newRow(displayless) << displayless << "" << "" << "";
        QTest::newRow("a platform unknown here") << "someday" << "" << "" << "";
    }

    void refusesOnlyWhereThePlatformHasNoDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, reason);
        std::string p = platform.toStdString(), x = x11.toStdString(), w = wayland.toStdString();
        std::optional<std::string> got = missingDisplay({.platform = p, .x11Display = x, .waylandDisplay = w});
        QCOMPARE(QString::fromStdString(got.value_or("")), reason);
        // value_or turns "no refusal" into an empty text, so only this line tells it from a
        // refusal with an empty reason.
        QCOMPARE(got.has_value(), !reason.isEmpty());
    }

    void theCommandLinePlatformWinsOverTheVariable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");

        QTest::newRow("no argument") << QStringList{} << "xcb";
        QTest::newRow("one dash") << QStringList{"-platform", "offscreen"} << "offscreen";
        QTest::newRow("two dashes") << QStringList{"--platform", "minimal"} << "minimal";
        QTest::newRow("after other arguments") << QStringList{"-reverse", "-platform", "vnc"} << "vnc";
        // A flag without a value names nothing, so the variable's xcb stands.
        QTest::newRow("no value after it") << QStringList{"-platform"} << "xcb";
    }

    void theCommandLinePlatformWinsOverTheVariable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QByteArray saved = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The first entry is the program's name, as in a real argv; the row's arguments follow it.
        std::vector<QByteArray> texts{"zorgaly"};
        for (const QString& argument : arguments) texts.push_back(argument.toUtf8());
        std::vector<char*> argv;
        // These pointers lead into texts, which must stay alive and unchanged while argv is in
        // use.
        for (QByteArray& text : texts) argv.push_back(text.data());
        DisplayEnvironment environment = displayEnvironment(static_cast<int>(argv.size()), argv.data());
        QString got = QString::fromUtf8(environment.platform.data(), qsizetype(environment.platform.size()));
        // QCOMPARE leaves the function on a failure, so the variable is restored before it.
        qputenv("QT_QPA_PLATFORM", saved);
        QCOMPARE(got, platform);
    }

    // Nothing named: the platform is the system's default. Windows has its own and needs no
    // display variable; on Linux and the like, none set is none to show the windows on.
    void theSystemsDefaultPlatform()
    {
        const char* variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        std::vector<std::optional<QByteArray>> saved;
        for (const char* variable : variables) {
            // The optional keeps an unset variable apart from one set to an empty value; saved
            // runs parallel to variables by index.
            saved.push_back(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
            qunsetenv(variable);
        }
        char program[] = "zorgaly";
        char* argv[] = {program};
        DisplayEnvironment environment = displayEnvironment(1, argv);
        QString platform = QString::fromUtf8(environment.platform.data(), qsizetype(environment.platform.size()));
        // Asked while all three variables are still unset.
        QString reason = QString::fromStdString(missingDisplay(environment).value_or(""));
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i]) qputenv(variables[i], *saved[i]);
#ifdef Q_OS_WIN
        QCOMPARE(platform, "windows");
        QCOMPARE(reason, "");
#else
        QCOMPARE(platform, "");
        QCOMPARE(reason, "neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
    }
};

// No application object is created, so the tests need no display themselves.
QTEST_APPLESS_MAIN(DisplayTest)
#include "display_test.moc"
