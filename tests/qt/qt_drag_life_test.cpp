// A drag's whole life on the Qt host, with the keyboard and the mouse mixed and windows gone
// from outside: a drag ends, with no drop and no outline, as soon as its release can no longer
// mean a drop; a button pressed from the keyboard during a drag still runs; a message box
// destroyed from outside counts as answered; any other window destroyed ends the program.

#include "battle_facts.h"
#include "game_play.h"

#include "app/main_menu.h"
#include "app/screens.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "battle/shots.h"

#include <QPushButton>

namespace {

using namespace battle;
const Ammunition& kTomato = kAmmunition[1];

constexpr float kHit = 0.5f;
constexpr int kFlightTimeout = 5000;

struct Battle {
    Battle()
    {
        game.openFromMenu(app::menu::kBattleButton);
        form = &game.form(roles::kForm);
        window = &game.window(roles::kForm);
    }

    QPoint at(std::string_view control) { return centreOf(game.widget(roles::kForm, control)); }
    bool outline() { return !game.host.dragOutline(roles::kForm).isEmpty(); }
    double counter(std::string_view label) { return forms::textToNumber(caption(*form, label)); }
    double points() { return counter(roles::kMovePoints); }
    // A button pressed with Space while it has the focus, as Tab would have given it.
    void keyPress(std::string_view button)
    {
        QWidget& widget = game.widget(roles::kForm, button);
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    }
    void holdTomato()
    {
        pressAt(*window, at(kTomato.icon));
        moveHeldTo(*window, at(roles::kEmptyCatapult));
        QVERIFY(outline());
    }
    // The release over the empty catapult, then a plain click on it: neither may load.
    void releaseAndClickOverCatapult()
    {
        releaseAt(*window, at(roles::kEmptyCatapult));
        clickAt(*window, at(roles::kEmptyCatapult));
    }

    GameProgram game;
    forms::Form* form = nullptr;
    QWidget* window = nullptr;
};

}  // namespace

class QtDragLifeTest : public QObject {
    Q_OBJECT

private slots:
    void aDragHeldPastItsGateLoadsNothing()
    {
        Battle b;
        b.game.drag(roles::kForm, kStone.icon, roles::kEmptyCatapult);
        const double left = startOf(roles::kMovePoints) - kStone.cost;
        // The test needs the stone's gate shut with one stone loaded.
        QVERIFY(left < kStone.cost);
        QCOMPARE(b.points(), left);
        pressAt(*b.window, b.at(kStone.icon));
        QVERIFY(b.outline());
        b.game.program.random().queue(kHit);
        b.keyPress(kStone.fireButton);  // "Огонь!" from the keyboard, the stone still held
        QVERIFY(waitUntil([&] { return b.form->image(roles::kEmptyCatapult).visible(); }, kFlightTimeout));
        QVERIFY(!b.outline());
        releaseAt(*b.window, b.at(roles::kEmptyCatapult));
        QCOMPARE(b.points(), left);
        QCOMPARE(b.counter(kStone.count), startOf(kStone.count) - 1);
        QVERIFY(b.form->image(roles::kEmptyCatapult).visible());
    }

    void aMessageBoxFromTheKeyboardEndsTheDrag()
    {
        Battle b;
        bool outlineInBox = true;
        b.game.onMessage = [&](QMessageBox&) { outlineInBox = b.outline(); };
        b.holdTomato();
        b.keyPress(roles::kHelpButton);  // "Что делать?"
        QCOMPARE(int(b.game.messages.size()), 1);
        QVERIFY(!outlineInBox);
        QVERIFY(!b.outline());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), startOf(roles::kMovePoints));
        QCOMPARE(b.counter(kTomato.count), startOf(kTomato.count));
    }

    void leavingTheScreenFromTheKeyboardEndsTheDragAndTheMenuTakesTheFocus()
    {
        Battle b;
        b.holdTomato();
        b.keyPress(roles::kMenuButton);  // "Главное меню"
        QWidget& menu = b.game.window(app::kFirstScreen);
        QVERIFY(menu.isVisible());
        // Enter on coming back presses "Создание МУТАНТА", not the button that opened the battle.
        QCOMPARE(QApplication::focusWidget(), &b.game.widget(app::kFirstScreen, app::menu::kLabButton));
        b.game.click(app::kFirstScreen, app::menu::kBattleButton);
        QVERIFY(!b.outline());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), startOf(roles::kMovePoints));
        // The next press on a picture starts a drag of its own.
        b.game.drag(roles::kForm, kTomato.icon, roles::kEmptyCatapult);
        QCOMPARE(b.points(), startOf(roles::kMovePoints) - kTomato.cost);
    }

    void aReleaseThatWentElsewhereEndsTheDrag_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("a move with no button held") << 0;
        QTest::newRow("another window taking the activation") << 1;
    }

    void aReleaseThatWentElsewhereEndsTheDrag()
    {
        QFETCH(int, how);
        Battle b;
        b.holdTomato();
        QWidget other;
        if (how == 0) {
            moveFreeTo(*b.window, b.at(roles::kEmptyCatapult));
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            b.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(b.window));
        }
        QVERIFY(!b.outline());
        QVERIFY(!b.game.program.held());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), startOf(roles::kMovePoints));
    }

    void aMessageBoxDestroyedFromOutsideCountsAsAnswered()
    {
#ifdef Q_OS_WIN
        QSKIP("only an X server lets another program destroy a window outright");
#endif
        Battle b;
        b.game.drag(roles::kForm, kStone.icon, roles::kEmptyCatapult);
        b.game.program.random().queue(kHit);
        b.game.click(roles::kForm, kStone.fireButton);
        // The box is left open and destroyed from outside during the flight.
        b.game.host.setMessageWatcher([](QMessageBox& box) { reportDestroyedFromOutside(box); });
        b.keyPress(roles::kHelpButton);
        QVERIFY(!b.game.program.modal());
        QVERIFY(b.game.host.clockArmed());
        // The clock goes on: the stone lands.
        const double hit = startOf(roles::kEnemyLife) - shotOf(kStone.hitTimer)->damage;
        QVERIFY(waitUntil([&] { return b.counter(roles::kEnemyLife) == hit; }, kFlightTimeout));
        QVERIFY(!b.game.program.ended());
    }

    void aGameWindowDestroyedFromOutsideEndsTheProgram_data()
    {
        QTest::addColumn<bool>("boxOpen");
        QTest::newRow("the battle window") << false;
        QTest::newRow("the battle window behind the help box") << true;
    }

    void aGameWindowDestroyedFromOutsideEndsTheProgram()
    {
#ifdef Q_OS_WIN
        QSKIP("only an X server lets another program destroy a window outright");
#endif
        QFETCH(bool, boxOpen);
        Battle b;
        if (boxOpen) {
            b.game.host.setMessageWatcher([&b](QMessageBox&) { reportDestroyedFromOutside(*b.window); });
            b.keyPress(roles::kHelpButton);
        } else {
            reportDestroyedFromOutside(*b.window);
        }
        QVERIFY(b.game.program.ended());
        QVERIFY(!b.game.program.modal());
        QVERIFY(!b.window->isVisible());
        QVERIFY(!b.game.host.clockArmed());
    }
};

QTEST_MAIN(QtDragLifeTest)
#include "qt_drag_life_test.moc"
