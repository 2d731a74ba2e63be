// The game's three screens as a Wayland compositor shows them: the main menu with its title bar,
// caption and icon, the lab and the battle without a border, each window made and exposed on the
// Wayland platform, reached and played with Qt's own keyboard and mouse input. in_weston.py runs
// it on a headless weston of its own and fails it on any Qt warning.
//
// With ZORGALY_WAYLAND_SHOTS set to a folder, each screen is also shot with weston's
// screenshooter into FOLDER/NN-name/ once it is on the screen, with its size beside it.

#include "game_play.h"

#include "app/main_menu.h"
#include "app/screens.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "lab/animals.h"
#include "lab/roles.h"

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
    for (std::string_view other : game.program.formNames())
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
        checkOnScreen(game, app::kFirstScreen);
        QWidget& menu = game.window(app::kFirstScreen);
        QCOMPARE(menu.windowTitle(), QStringLiteral("Зоргалы"));
        QVERIFY(!menu.windowIcon().isNull());
        QVERIFY2(menu.windowHandle()->frameMargins().top() > 0, "the main menu has no title bar");
        // The headless compositor has no keyboard to give any window; keys go to the window's
        // own focus widget.
        QCOMPARE(menu.focusWidget(), &game.widget(app::kFirstScreen, app::menu::kLabButton));
        shoot("01-main-menu", menu);

        // Enter on the focused button opens the lab: no border, the menu hidden.
        QTest::keyClick(menu.windowHandle(), Qt::Key_Return);
        QVERIFY(waitUntil([&] { return game.host.window(lab::roles::kForm) && game.host.window(lab::roles::kForm)->isVisible(); },
                          5000));
        checkOnScreen(game, lab::roles::kForm);
        QCOMPARE(game.window(lab::roles::kForm).windowHandle()->frameMargins(), QMargins());
        QVERIFY(onlyShown(game, lab::roles::kForm));

        // The drag: the turtle into the barrel leaves the row.
        game.drag(lab::roles::kForm, lab::kAnimals[0].picture, lab::roles::kContainer);
        QCOMPARE(game.form(lab::roles::kForm).image(lab::kAnimals[0].picture).visible(), false);
        shoot("02-lab", game.window(lab::roles::kForm));

        // "Главное меню" with the mouse, then "Стрельба".
        game.click(lab::roles::kForm, lab::roles::kMenuButton);
        QVERIFY(waitUntil([&] { return menu.isVisible(); }, 5000));
        checkOnScreen(game, app::kFirstScreen);
        QVERIFY(onlyShown(game, app::kFirstScreen));
        game.openFromMenu(app::menu::kBattleButton);
        QVERIFY(waitUntil([&] { return game.host.window(battle::roles::kForm) && game.host.window(battle::roles::kForm)->isVisible(); },
                          5000));
        checkOnScreen(game, battle::roles::kForm);
        QCOMPARE(game.window(battle::roles::kForm).windowHandle()->frameMargins(), QMargins());
        QVERIFY(onlyShown(game, battle::roles::kForm));

        // A stone dragged onto the catapult is loaded.
        game.drag(battle::roles::kForm, battle::kStone.icon, battle::roles::kEmptyCatapult);
        QVERIFY(game.form(battle::roles::kForm).image(battle::kStone.loadedCatapult).visible());
        shoot("03-battle", game.window(battle::roles::kForm));
    }
};

QTEST_MAIN(WaylandSessionTest)
#include "wayland_session.moc"
