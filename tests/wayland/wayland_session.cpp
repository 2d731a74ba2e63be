// The game's three screens as a Wayland compositor shows them: the main menu with its title bar,
// caption and icon, the lab and the battle without a border, each window made and exposed on the
// Wayland platform, reached and played with Qt's own keyboard and mouse input. in_weston.py runs
// it on a headless weston of its own and fails it on any Qt warning.
//
// With ZORGALY_WAYLAND_SHOTS set to a folder, each screen is also shot with weston's
// screenshooter into FOLDER/NN-name/ once it is on the screen, with its size beside it.

#include "game_play.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

namespace {

// Lets the compositor show the last frame, then shoots the whole output. Beside the shot goes
// the window's size with its frame, so that the shot can show whether all of it is on the output.
void shoot(const char* name, const QWidget& window)
{
    const QString folder = qEnvironmentVariable("ZORGALY_WAYLAND_SHOTS");
    if (folder.isEmpty()) return;
    waitUntil([] { return false; }, 300);
    QDir dir(folder);
    dir.mkpath(name);
    QFile size(dir.filePath(QStringLiteral("%1/size").arg(name)));
    QVERIFY(size.open(QIODevice::WriteOnly));
    const QMargins frame = window.windowHandle()->frameMargins();
    size.write(QStringLiteral("%1 %2\n")
                   .arg(window.width() + frame.left() + frame.right())
                   .arg(window.height() + frame.top() + frame.bottom())
                   .toLatin1());
    size.close();
    QProcess shooter;
    shooter.setWorkingDirectory(dir.filePath(name));
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    QVERIFY2(shooter.waitForFinished(10000), "weston-screenshooter did not finish");
    QCOMPARE(shooter.exitCode(), 0);
}

// The window is the Wayland surface of a form, made and exposed, in its designed size.
void checkOnScreen(GameProgram& game, std::string_view formName)
{
    QWidget& window = game.window(formName);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowHandle());
    QVERIFY(window.windowHandle()->handle());
    QVERIFY(QTest::qWaitForWindowExposed(window.windowHandle()));
    const forms::FormDesign& design = game.form(formName).design();
    QCOMPARE(window.size(), QSize(forms::qt::toPixels(design.clientWidth), forms::qt::toPixels(design.clientHeight)));
}

bool onlyShown(GameProgram& game, std::string_view formName)
{
    for (std::string_view other : {"Form1", "Form2", "Form3"})
        if (QWidget* w = game.host.window(other); w && w->isVisible() != (other == formName)) return false;
    return true;
}

}  // namespace

class WaylandSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void menuLabMenuBattle()
    {
        GameProgram game;

        // The main menu: a title bar of Qt's own drawing (weston decorates no client), with the
        // caption and the icon; the keyboard's focus on "Создание МУТАНТА".
        checkOnScreen(game, "Form1");
        QWidget& menu = game.window("Form1");
        QCOMPARE(menu.windowTitle(), QStringLiteral("Зоргалы"));
        QVERIFY(!menu.windowIcon().isNull());
        QVERIFY2(menu.windowHandle()->frameMargins().top() > 0, "the main menu has no title bar");
        // The headless compositor has no keyboard to give any window; keys go to the window's
        // own focus widget.
        QCOMPARE(menu.focusWidget(), &game.widget("Form1", "Command1"));
        shoot("01-main-menu", menu);

        // Enter on the focused button opens the lab: no border, the menu hidden.
        QTest::keyClick(menu.windowHandle(), Qt::Key_Return);
        QVERIFY(waitUntil([&] { return game.host.window("Form2") && game.host.window("Form2")->isVisible(); }, 5000));
        checkOnScreen(game, "Form2");
        QCOMPARE(game.window("Form2").windowHandle()->frameMargins(), QMargins());
        QVERIFY(onlyShown(game, "Form2"));

        // The drag: the turtle into the barrel leaves the row.
        game.drag("Form2", "Image1", "Image6");
        QCOMPARE(game.form("Form2").image("Image1").visible(), false);
        shoot("02-lab", game.window("Form2"));

        // "Главное меню" with the mouse, then "Стрельба".
        game.click("Form2", "Command4");
        QVERIFY(waitUntil([&] { return menu.isVisible(); }, 5000));
        checkOnScreen(game, "Form1");
        QVERIFY(onlyShown(game, "Form1"));
        game.openFromMenu("Command3");
        QVERIFY(waitUntil([&] { return game.host.window("Form3") && game.host.window("Form3")->isVisible(); }, 5000));
        checkOnScreen(game, "Form3");
        QCOMPARE(game.window("Form3").windowHandle()->frameMargins(), QMargins());
        QVERIFY(onlyShown(game, "Form3"));

        // A stone dragged onto the catapult is loaded.
        game.drag("Form3", "Image16", "Image7");
        QCOMPARE(caption(game.form("Form3"), "Label7"), std::string("19"));
        shoot("03-battle", game.window("Form3"));
    }
};

QTEST_MAIN(WaylandSessionTest)
#include "wayland_session.moc"
