// A drag's whole life on the Qt host, with the keyboard and the mouse mixed and windows gone
// from outside: a drag ends, with no drop and no outline, as soon as its release can no longer
// mean a drop; a button pressed from the keyboard during a drag still runs; a message box
// destroyed from outside counts as answered; any other window destroyed ends the program.

#include "game_play.h"

#include <QPushButton>

namespace {

constexpr float kHit = 0.5f;
constexpr int kFlightTimeout = 5000;

struct Battle {
    Battle()
    {
        game.openFromMenu("Command3");
        form = &game.form("Form3");
        window = &game.window("Form3");
    }

    QPoint at(std::string_view control) { return centreOf(game.widget("Form3", control)); }
    bool outline() { return !game.host.dragOutline("Form3").isEmpty(); }
    std::string points() { return caption(*form, "Label13"); }
    // A button pressed with Space while it has the focus, as Tab would have given it.
    void keyPress(std::string_view button)
    {
        QWidget& widget = game.widget("Form3", button);
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    }
    void holdTomato()
    {
        pressAt(*window, at("Image17"));
        moveHeldTo(*window, at("Image7"));
        QVERIFY(outline());
    }
    // The release over the empty catapult, then a plain click on it: neither may load.
    void releaseAndClickOverCatapult()
    {
        releaseAt(*window, at("Image7"));
        clickAt(*window, at("Image7"));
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
        b.game.drag("Form3", "Image16", "Image7");
        QCOMPARE(b.points(), std::string("4"));
        pressAt(*b.window, b.at("Image16"));
        QVERIFY(b.outline());
        b.game.program.randomSource().queue(kHit);
        b.keyPress("Command2");  // "Огонь!" from the keyboard, the stone still held
        QVERIFY(waitUntil([&] { return b.form->image("Image7").visible(); }, kFlightTimeout));
        QVERIFY(!b.outline());
        releaseAt(*b.window, b.at("Image7"));
        QCOMPARE(b.points(), std::string("4"));
        QCOMPARE(caption(*b.form, "Label7"), std::string("19"));
        QVERIFY(b.form->image("Image7").visible());
    }

    void aMessageBoxFromTheKeyboardEndsTheDrag()
    {
        Battle b;
        bool outlineInBox = true;
        b.game.onMessage = [&](QMessageBox&) { outlineInBox = b.outline(); };
        b.holdTomato();
        b.keyPress("Command1");  // "Что делать?"
        QCOMPARE(int(b.game.messages.size()), 1);
        QVERIFY(!outlineInBox);
        QVERIFY(!b.outline());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), std::string("10"));
        QCOMPARE(caption(*b.form, "Label8"), std::string("30"));
    }

    void leavingTheScreenFromTheKeyboardEndsTheDragAndTheMenuTakesTheFocus()
    {
        Battle b;
        b.holdTomato();
        b.keyPress("Command6");  // "Главное меню"
        QWidget& menu = b.game.window("Form1");
        QVERIFY(menu.isVisible());
        // Enter on coming back presses "Создание МУТАНТА", not the button that opened the battle.
        QCOMPARE(QApplication::focusWidget(), &b.game.widget("Form1", "Command1"));
        b.game.click("Form1", "Command3");
        QVERIFY(!b.outline());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), std::string("10"));
        // The next press on a picture starts a drag of its own.
        b.game.drag("Form3", "Image17", "Image7");
        QCOMPARE(b.points(), std::string("6"));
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
            moveFreeTo(*b.window, b.at("Image7"));
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            b.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(b.window));
        }
        QVERIFY(!b.outline());
        QVERIFY(!b.game.program.dragging());
        b.releaseAndClickOverCatapult();
        QCOMPARE(b.points(), std::string("10"));
    }

    void aMessageBoxDestroyedFromOutsideCountsAsAnswered()
    {
        Battle b;
        b.game.drag("Form3", "Image16", "Image7");
        b.game.program.randomSource().queue(kHit);
        b.game.click("Form3", "Command2");
        // The box is left open and destroyed from outside during the flight.
        b.game.host.setMessageWatcher([](QMessageBox& box) { reportDestroyedFromOutside(box); });
        b.keyPress("Command1");
        QVERIFY(!b.game.program.modal());
        QVERIFY(b.game.host.clockArmed());
        // The clock goes on: the stone lands.
        QVERIFY(waitUntil([&] { return caption(*b.form, "Label3") == "460"; }, kFlightTimeout));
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
        QFETCH(bool, boxOpen);
        Battle b;
        if (boxOpen) {
            b.game.host.setMessageWatcher([&b](QMessageBox&) { reportDestroyedFromOutside(*b.window); });
            b.keyPress("Command1");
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
