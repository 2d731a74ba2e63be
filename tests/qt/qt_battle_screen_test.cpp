// The real battle screen in the Qt host, played with the mouse on the real clock: loading the
// catapult, one stone's flight, and whole battles to victory and to defeat.

#include "battle_facts.h"
#include "game_play.h"

#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/damage_stages.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"

#include <QElapsedTimer>

#include <cmath>
#include <iterator>

namespace {

using namespace battle;

// Draws fed to the runtime's random number: the draw is floor(r * 3), 0 a miss.
constexpr float kHit = 0.5f;
constexpr float kMiss = 0.0f;

// Far longer than any flight, however busy the machine.
constexpr int kFlightTimeout = 5000;

const Shot& kStoneHit = *shotOf(kStone.hitTimer);
const Shot& kStoneMiss = *shotOf(kStone.missTimer);
const Shot& kEnemyHit = *shotOf(roles::kEnemyHitTimer);

// Where a flying picture stands before its first flight.
Place startPlace(std::string_view picture) { return {designedRow(picture).left, designedRow(picture).top}; }

struct Battle {
    Battle()
    {
        game.openFromMenu(app::menu::kBattleButton);
        form = &game.form(roles::kForm);
    }

    double counter(std::string_view label) const { return forms::textToNumber(form->label(label).caption()); }
    bool shown(std::string_view control) const { return !game.host.widget(roles::kForm, control)->isHidden(); }

    void loadStone() { game.drag(roles::kForm, kStone.icon, roles::kEmptyCatapult); }
    void fireStone(float draw)
    {
        game.program.random().queue(draw);
        game.click(roles::kForm, kStone.fireButton);
    }
    void enemyTurn(float draw)
    {
        game.program.random().queue(draw);
        game.click(roles::kForm, roles::kEnemyTurnButton);
    }
    // Until the empty catapult is back after a shot, or the battle is over.
    bool waitForEmptyCatapult()
    {
        return waitUntil([&] { return game.program.ended() || form->image(roles::kEmptyCatapult).visible(); },
                         kFlightTimeout);
    }
    // The window draws the robot as the core holds it: the one picture the core shows.
    void checkEnemyDrawnAsHeld() const
    {
        int drawn = 0;
        for (std::string_view picture : enemyPictures()) {
            QCOMPARE(shown(picture), form->image(picture).visible());
            drawn += shown(picture) ? 1 : 0;
        }
        QCOMPARE(drawn, 1);
    }

    // The battle's end: one message box with this text, the game's caption and OK alone.
    void checkTheOneMessage(const QString& text) const
    {
        QCOMPARE(int(game.messages.size()), 1);
        const ShownMessage& end = game.messages.front();
        QCOMPARE(end.text, text);
        QCOMPARE(end.caption, forms::qt::toQString(app::kMessageCaption));
        QCOMPARE(end.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(end.buttonCount, 1);
    }

    GameProgram game;
    forms::Form* form = nullptr;
};

}  // namespace

class QtBattleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void draggingTheStoneLoadsTheCatapult()
    {
        Battle battle;
        battle.loadStone();
        forms::Form& f = *battle.form;
        QCOMPARE(battle.counter(kStone.count), startOf(kStone.count) - 1);
        QCOMPARE(battle.counter(roles::kMovePoints), startOf(roles::kMovePoints) - kStone.cost);
        QVERIFY(!f.image(roles::kEmptyCatapult).visible());
        QVERIFY(f.image(kStone.loadedCatapult).visible());
        QVERIFY(battle.shown(kStone.loadedCatapult) && !battle.shown(roles::kEmptyCatapult));
        for (const Ammunition& kind : kAmmunition) QCOMPARE(battle.shown(kind.fireButton), &kind == &kStone);
        QVERIFY(battle.game.host.dragOutline(roles::kForm).isNull());
    }

    void aStoneHitFliesItsTicksOnTheRealClock()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        const Flown expected = flightFrom(kStoneHit, startPlace(kStoneHit.picture));
        battle.loadStone();
        // Timed from before the press that starts the timer, so that a busy machine's delay
        // between the press and this line cannot make the flight look shorter than its ticks.
        QElapsedTimer flight;
        flight.start();
        battle.fireStone(kHit);
        QVERIFY(!battle.shown(kStone.fireButton));
        QCOMPARE(caption(f, roles::kLastDraw), std::string("1"));

        // The first tick throws: the loaded catapult gives way to the thrown one and the stone.
        QVERIFY(waitUntil([&] { return f.image(roles::kThrownCatapult).visible(); }, kFlightTimeout));
        QVERIFY(!battle.shown(kStone.loadedCatapult));
        QVERIFY(battle.shown(roles::kThrownCatapult) && battle.shown(kStoneHit.picture));

        QVERIFY(battle.waitForEmptyCatapult());
        qint64 ms = flight.elapsed();
        qInfo("the stone's flight of %d ticks took %lld ms", expected.ticks, ms);
        QCOMPARE(f.image(kStoneHit.picture).left(), expected.rest.left);
        QVERIFY2(ms >= expected.ticks * kTickInterval - 5, qPrintable(QString::number(ms)));
        QCOMPARE(battle.counter(roles::kEnemyLife), startOf(roles::kEnemyLife) - kStoneHit.damage);
        QVERIFY(battle.shown(roles::kEmptyCatapult));
        QVERIFY(!battle.shown(roles::kThrownCatapult) && !battle.shown(kStoneHit.picture));
        QVERIFY(!f.timer(kStoneHit.timer).enabled());
        QVERIFY(battle.game.messages.empty());
    }

    void stoneHitsWinTheBattle()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        const forms::Image& lastStage = f.image(std::end(kDamageStages)[-1].picture);
        bool wreckShownWithTheMessage = false;
        battle.game.onMessage = [&](QMessageBox&) {
            wreckShownWithTheMessage = battle.game.window(roles::kForm).isVisible() && battle.shown(roles::kEnemyWreck) &&
                                       !battle.shown(lastStage.name());
        };

        // Strictly below 0 wins: a life of exactly 0 takes one hit more.
        const double life = startOf(roles::kEnemyLife);
        const int hitsToWin = int(std::floor(life / kStoneHit.damage)) + 1;
        int hits = 0;
        while (!battle.game.program.ended()) {
            QVERIFY2(hits < hitsToWin, "the enemy outlived the stones that should break it");
            if (battle.counter(roles::kMovePoints) < kStone.cost) {
                // The enemy misses; the move points rise, and the next tick lets the stone go.
                battle.enemyTurn(kMiss);
                QVERIFY(waitUntil([&] { return f.image(kStone.icon).dragMode() == 1; }, kFlightTimeout));
            }
            battle.loadStone();
            QVERIFY2(f.image(kStone.loadedCatapult).visible(),
                     qPrintable(QString("stone %1 was not loaded").arg(hits + 1)));
            battle.fireStone(kHit);
            QVERIFY(battle.waitForEmptyCatapult());
            ++hits;
            QCOMPARE(battle.counter(roles::kEnemyLife), life - kStoneHit.damage * hits);
            if (battle.game.program.ended()) break;
            battle.checkEnemyDrawnAsHeld();
        }

        QCOMPARE(hits, hitsToWin);
        QCOMPARE(battle.counter(kStone.count), startOf(kStone.count) - hitsToWin);
        QCOMPARE(battle.counter(roles::kPlayerLife), startOf(roles::kPlayerLife));
        battle.checkTheOneMessage(QStringLiteral("Ты победил!"));
        QVERIFY(wreckShownWithTheMessage);
        QVERIFY(f.image(roles::kEnemyWreck).visible() && !lastStage.visible());
        QVERIFY(!battle.game.window(roles::kForm).isVisible());
        QVERIFY(!battle.game.host.clockArmed());
    }

    void enemyHitsLoseTheBattle()
    {
        Battle battle;
        forms::Form& f = *battle.form;
        bool wreckShownWithTheMessage = false;
        battle.game.onMessage = [&](QMessageBox&) {
            wreckShownWithTheMessage = battle.game.window(roles::kForm).isVisible() &&
                                       battle.shown(roles::kBrokenCatapult) && !battle.shown(roles::kEmptyCatapult);
        };

        // The player's one shot misses: it rises off the top of the board and comes back.
        const Flown miss = flightFrom(kStoneMiss, startPlace(kStoneMiss.picture));
        battle.loadStone();
        battle.fireStone(kMiss);
        QVERIFY(f.timer(kStoneMiss.timer).enabled());
        QVERIFY(battle.waitForEmptyCatapult());
        QCOMPARE(f.image(kStoneMiss.picture).left(), miss.rest.left);
        QCOMPARE(f.image(kStoneMiss.picture).top(), miss.rest.top);
        QCOMPARE(battle.counter(roles::kEnemyLife), startOf(roles::kEnemyLife));

        // Exactly 0 loses.
        const double life = startOf(roles::kPlayerLife);
        const int hitsToLose = int(life / kEnemyHit.damage);
        int hits = 0;
        while (!battle.game.program.ended()) {
            QVERIFY2(hits < hitsToLose, "the player outlived the enemy hits that should break the catapult");
            double points = battle.counter(roles::kMovePoints);
            battle.enemyTurn(kHit);
            QCOMPARE(battle.counter(roles::kMovePoints), points + kMovePointsPerEnemyTurn);
            QVERIFY(f.timer(kEnemyHit.timer).enabled());
            // One bullet at a time: a second hit drawn while it flies would start none.
            QVERIFY(waitUntil([&] { return battle.game.program.ended() || !f.timer(kEnemyHit.timer).enabled(); },
                              kFlightTimeout));
            ++hits;
            QCOMPARE(battle.counter(roles::kPlayerLife), life - kEnemyHit.damage * hits);
        }

        QCOMPARE(hits, hitsToLose);
        QCOMPARE(battle.counter(roles::kPlayerLife), 0.0);
        battle.checkTheOneMessage(QStringLiteral("Тебя разгромили!"));
        QVERIFY(wreckShownWithTheMessage);
        QVERIFY(f.image(roles::kBrokenCatapult).visible() && !f.image(roles::kEmptyCatapult).visible());
        QVERIFY(!battle.game.window(roles::kForm).isVisible());
        QVERIFY(!battle.game.host.clockArmed());
    }
};

QTEST_MAIN(QtBattleScreenTest)
#include "qt_battle_screen_test.moc"
