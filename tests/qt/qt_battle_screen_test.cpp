// The real battle screen in the Qt host, played with the mouse on the real clock: loading the
// catapult, one stone's flight, and whole battles to victory and to defeat.

#include "game_play.h"

#include "forms_runtime/numbers.h"

#include <QElapsedTimer>

namespace {

// Draws fed to the runtime's random number: the draw is floor(r * 3), 0 a miss.
constexpr float kHit = 0.5f;
constexpr float kMiss = 0.0f;

constexpr int kTick = 25;
constexpr int kStoneCost = 6;
// Far longer than any flight, however busy the machine.
constexpr int kFlightTimeout = 5000;

struct Battle {
    Battle()
    {
        game.openFromMenu("Command3");
        form = &game.form("Form3");
    }

    double counter(std::string_view label) const { return forms::textToNumber(form->label(label).caption()); }
    bool shown(std::string_view control) const { return !game.host.widget("Form3", control)->isHidden(); }

    void loadStone() { game.drag("Form3", "Image16", "Image7"); }
    void fireStone(float draw)
    {
        game.program.randomSource().queue(draw);
        game.click("Form3", "Command2");
    }
    void enemyTurn(float draw)
    {
        game.program.randomSource().queue(draw);
        game.click("Form3", "Command5");
    }
    // Until the empty catapult is back after a shot, or the battle is over.
    bool waitForEmptyCatapult()
    {
        return waitUntil([&] { return game.program.ended() || form->image("Image7").visible(); }, kFlightTimeout);
    }

    GameProgram game;
    forms::Form* form = nullptr;
};

// The enemy's picture at a life reached by stone hits from 500. Each damage stage takes over
// strictly inside its range: 300 and 100, on a boundary, keep the stage before.
std::string_view enemyPictureAt(double life)
{
    if (life > 400) return "Image1";
    if (life >= 300) return "Image3";
    if (life > 200) return "Image4";
    if (life >= 100) return "Image5";
    return "Image6";
}

constexpr std::string_view kEnemyPictures[] = {"Image1", "Image3", "Image4", "Image5", "Image6", "Image19"};

}  // namespace

class QtBattleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void draggingTheStoneLoadsTheCatapult()
    {
        Battle battle;
        battle.loadStone();
        forms::Form& f = *battle.form;
        QCOMPARE(caption(f, "Label7"), std::string("19"));
        QCOMPARE(caption(f, "Label13"), std::string("4"));
        QVERIFY(!f.image("Image7").visible());
        QVERIFY(f.image("Image8").visible());
        QVERIFY(battle.shown("Image8") && !battle.shown("Image7"));
        QVERIFY(battle.shown("Command2"));
        QVERIFY(!battle.shown("Command3") && !battle.shown("Command4"));
        QVERIFY(battle.game.host.dragOutline("Form3").isNull());
    }

    void aStoneHitFliesTwentyTwoTicksOnTheRealClock()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        battle.loadStone();
        battle.fireStone(kHit);
        QElapsedTimer flight;
        flight.start();
        QVERIFY(!battle.shown("Command2"));
        QCOMPARE(caption(f, "Label14"), std::string("1"));

        // The first tick throws: the loaded catapult gives way to the thrown one and the stone.
        QVERIFY(waitUntil([&] { return f.image("Image2").visible(); }, kFlightTimeout));
        QVERIFY(!battle.shown("Image8"));
        QVERIFY(battle.shown("Image2") && battle.shown("Image11"));

        QVERIFY(battle.waitForEmptyCatapult());
        qint64 ms = flight.elapsed();
        qInfo("the stone's flight took %lld ms", ms);
        // 21 flying steps of 200 twips from 1440, then the last step back by 4100.
        QCOMPARE(f.image("Image11").left(), 1540.0f);
        QVERIFY2(ms >= 22 * kTick - 5, qPrintable(QString::number(ms)));
        QCOMPARE(caption(f, "Label3"), std::string("460"));
        QVERIFY(battle.shown("Image7"));
        QVERIFY(!battle.shown("Image2") && !battle.shown("Image11"));
        QVERIFY(!f.timer("Timer1").enabled());
        QVERIFY(battle.game.messages.empty());
    }

    void thirteenStoneHitsWinTheBattle()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        bool wreckShownWithTheMessage = false;
        battle.game.onMessage = [&](QMessageBox&) {
            wreckShownWithTheMessage = battle.game.window("Form3").isVisible() && battle.shown("Image19") &&
                                       !battle.shown("Image6");
        };

        int hits = 0;
        while (!battle.game.program.ended()) {
            QVERIFY2(hits < 13, "the enemy outlived thirteen stones");
            if (battle.counter("Label13") < kStoneCost) {
                // The enemy misses; the move points rise, and the next tick lets the stone go.
                battle.enemyTurn(kMiss);
                QVERIFY(waitUntil([&] { return f.image("Image16").dragMode() == 1; }, kFlightTimeout));
            }
            battle.loadStone();
            QVERIFY2(f.image("Image8").visible(), qPrintable(QString("stone %1 was not loaded").arg(hits + 1)));
            battle.fireStone(kHit);
            QVERIFY(battle.waitForEmptyCatapult());
            ++hits;
            double life = 500 - 40 * hits;
            QCOMPARE(battle.counter("Label3"), life);
            if (battle.game.program.ended()) break;
            // The screen shows the damage stage of the life left, and that one alone.
            for (std::string_view picture : kEnemyPictures)
                QCOMPARE(battle.shown(picture), picture == enemyPictureAt(life));
        }

        QCOMPARE(hits, 13);
        QCOMPARE(caption(f, "Label3"), std::string("-20"));
        QCOMPARE(caption(f, "Label7"), std::string("7"));
        QCOMPARE(battle.counter("Label2"), 500.0);
        QCOMPARE(int(battle.game.messages.size()), 1);
        const ShownMessage& end = battle.game.messages.front();
        QCOMPARE(end.text, QStringLiteral("Ты победил!"));
        QCOMPARE(end.caption, forms::qt::toQString(app::kMessageCaption));
        QCOMPARE(end.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(end.buttonCount, 1);
        QVERIFY(wreckShownWithTheMessage);
        QVERIFY(f.image("Image19").visible() && !f.image("Image6").visible());
        QVERIFY(!battle.game.window("Form3").isVisible());
        QVERIFY(!battle.game.host.clockArmed());
    }

    void theTenthEnemyHitLosesTheBattle()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        bool wreckShownWithTheMessage = false;
        battle.game.onMessage = [&](QMessageBox&) {
            wreckShownWithTheMessage = battle.game.window("Form3").isVisible() && battle.shown("Image20") &&
                                       !battle.shown("Image7");
        };

        // The player's one shot misses: it rises off the top of the board and comes back.
        battle.loadStone();
        battle.fireStone(kMiss);
        QVERIFY(f.timer("Timer2").enabled());
        QVERIFY(battle.waitForEmptyCatapult());
        QCOMPARE(f.image("Image11").left(), 1540.0f);
        QCOMPARE(f.image("Image11").top(), 1150.0f);
        QCOMPARE(caption(f, "Label3"), std::string("500"));

        int hits = 0;
        while (!battle.game.program.ended()) {
            QVERIFY2(hits < 10, "the player outlived ten enemy hits");
            double points = battle.counter("Label13");
            battle.enemyTurn(kHit);
            QCOMPARE(battle.counter("Label13"), points + 10);
            QVERIFY(f.timer("Timer7").enabled());
            // One bullet at a time: a second hit drawn while it flies would start none.
            QVERIFY(waitUntil([&] { return battle.game.program.ended() || !f.timer("Timer7").enabled(); },
                              kFlightTimeout));
            ++hits;
            QCOMPARE(battle.counter("Label2"), 500.0 - 50 * hits);
        }

        QCOMPARE(hits, 10);
        QCOMPARE(caption(f, "Label2"), std::string("0"));
        QCOMPARE(int(battle.game.messages.size()), 1);
        const ShownMessage& end = battle.game.messages.front();
        QCOMPARE(end.text, QStringLiteral("Тебя разгромили!"));
        QCOMPARE(end.caption, forms::qt::toQString(app::kMessageCaption));
        QCOMPARE(end.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(end.buttonCount, 1);
        QVERIFY(wreckShownWithTheMessage);
        QVERIFY(f.image("Image20").visible() && !f.image("Image7").visible());
        QVERIFY(!battle.game.window("Form3").isVisible());
        QVERIFY(!battle.game.host.clockArmed());
    }
};

QTEST_MAIN(QtBattleScreenTest)
#include "qt_battle_screen_test.moc"
