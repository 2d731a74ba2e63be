// Form3, the catapult battle: every handler of the screen and RefreshBoard, as the members of
// one object that looks its controls up once. The rules themselves are the tables in
// ammunition.h, shots.h and damage_stages.h.

#include "battle/battle_screen.h"

#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/counters.h"
#include "battle/damage_stages.h"
#include "battle/hit_or_miss.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "battle/spoken.h"
#include "battle/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace battle {

namespace {
class BattleScreen final : public forms::Screen {
public:
    explicit BattleScreen(forms::Form& form);

private:
    // One kind of ammunition's controls.
    struct Kind {
        const Ammunition& row;
        forms::Image& icon;
        forms::Label& count;
        forms::Label& description;
        forms::Image& loadedCatapult;
        forms::CommandButton& fireButton;
        forms::Timer& hit;
        forms::Timer& miss;
    };
    // One shot's controls.
    struct Flight {
        const Shot& row;
        forms::Timer& timer;
        forms::Image& picture;
        forms::Image* loadedCatapult;  // none for the enemy's bullet
        forms::Label* targetLife;      // none for a miss
    };
    struct Stage {
        const DamageStage& row;
        forms::Image& predecessor;
        forms::Image& picture;
    };

    // What a screen reader says for each control; the names that read a counter follow it.
    void nameControls();

    // Form3's Load: once per run, on the first showing only.
    void load();
    void help();
    void backToMenu();
    void exit();
    // A drop on the empty catapult.
    void loadCatapult(forms::Control& source);
    void fire(const Kind& kind);
    void enemyTurn();
    void tick(const Flight& flight);
    void fly(const Flight& flight);
    void land(const Flight& flight);

    // RefreshBoard, the end of every animation tick: drag gates from the move points,
    // exhausted ammunition hidden, the robot's damage stage, and (for the player's shots) the
    // victory, which ends the program, so nothing after this call runs then.
    void refreshBoard(bool withVictoryTest);
    // The enemy's hits alone ask this: a player's life of exactly 0 loses and ends the program.
    void testDefeat();

    forms::Form& form_;
    forms::Program& program_;
    forms::Label& movePoints_;
    forms::Label& enemyLife_;
    forms::Label& playerLife_;
    forms::Label& lastDraw_;
    forms::Image& emptyCatapult_;
    forms::Image& thrownCatapult_;
    forms::Image& brokenCatapult_;
    forms::Image& enemyWreck_;
    forms::Timer& enemyHit_;
    forms::Timer& enemyMiss_;
    std::vector<Kind> kinds_;
    std::vector<Flight> flights_;
    std::vector<Stage> stages_;
};

BattleScreen::BattleScreen(forms::Form& form)
    : form_(form),
      program_(form.program()),
      movePoints_(form.label(roles::kMovePoints)),
      enemyLife_(form.label(roles::kEnemyLife)),
      playerLife_(form.label(roles::kPlayerLife)),
      lastDraw_(form.label(roles::kLastDraw)),
      emptyCatapult_(form.image(roles::kEmptyCatapult)),
      thrownCatapult_(form.image(roles::kThrownCatapult)),
      brokenCatapult_(form.image(roles::kBrokenCatapult)),
      enemyWreck_(form.image(roles::kEnemyWreck)),
      enemyHit_(form.timer(roles::kEnemyHitTimer)),
      enemyMiss_(form.timer(roles::kEnemyMissTimer))
{
    // Filled once and never grown again: the handlers keep references into them.
    kinds_.reserve(std::size(kAmmunition));
    for (const Ammunition& row : kAmmunition)
        kinds_.push_back({row, form.image(row.icon), form.label(row.count), form.label(row.description),
                          form.image(row.loadedCatapult), form.button(row.fireButton), form.timer(row.hitTimer),
                          form.timer(row.missTimer)});
    flights_.reserve(std::size(kShots));
    for (const Shot& row : kShots) {
        const Ammunition* kind = ammunitionFiredBy(row.timer);
        flights_.push_back({row, form.timer(row.timer), form.image(row.picture),
                            kind ? &form.image(kind->loadedCatapult) : nullptr,
                            row.targetLife.empty() ? nullptr : &form.label(row.targetLife)});
    }
    for (const DamageStage& row : kDamageStages)
        stages_.push_back({row, form.image(row.predecessor), form.image(row.picture)});

    nameControls();

    form.onLoad([this] { load(); });
    form.onClick(roles::kHelpButton, [this] { help(); });
    form.onClick(roles::kMenuButton, [this] { backToMenu(); });
    form.onClick(roles::kExitButton, [this] { exit(); });
    form.onDragDrop(roles::kEmptyCatapult, [this](forms::Control& source) { loadCatapult(source); });
    for (const Kind& kind : kinds_) form.onClick(kind.row.fireButton, [this, &kind] { fire(kind); });
    form.onClick(roles::kEnemyTurnButton, [this] { enemyTurn(); });
    for (const Flight& flight : flights_) form.onTimer(flight.row.timer, [this, &flight] { tick(flight); });
}

void BattleScreen::nameControls()
{
    form_.setAccessibleName(std::string(spoken::kWindow));
    auto name = [this](std::string_view control, std::string_view text) {
        form_.control(control).setAccessibleName(std::string(text));
    };
    name(roles::kEmptyCatapult, spoken::kEmptyCatapult);
    name(roles::kThrownCatapult, spoken::kThrownCatapult);
    name(roles::kBrokenCatapult, spoken::kBrokenCatapult);
    name(roles::kEnemyWreck, spoken::kEnemyWreck);
    name(roles::kEnemyAmmunitionIcon, spoken::kEnemyAmmunition);
    // The words before the counters and the hidden last draw: the counters' names say it all.
    for (std::string_view word : {roles::kPlayerLifeWord, roles::kEnemyLifeWord, roles::kMovePointsWord, roles::kLastDraw})
        name(word, "");
    for (const Kind& kind : kinds_) {
        const Ammunition& row = kind.row;
        const forms::Label& count = kind.count;
        kind.icon.nameBy([&row, &count] { return spoken::icon(row, count.caption()); });
        kind.count.nameBy([&row, &count] { return spoken::piecesLeft(row, count.caption()); });
        kind.loadedCatapult.setAccessibleName(spoken::loadedCatapult(row));
        kind.icon.setPickUpNews(spoken::inHand(row));
    }
    for (const Flight& flight : flights_) {
        const Ammunition* kind = ammunitionFiredBy(flight.row.timer);
        flight.picture.setAccessibleName(kind ? spoken::flyingPiece(*kind) : std::string(spoken::kEnemyBullet));
    }
    for (std::string_view robot : enemyPictures())
        if (robot != roles::kEnemyWreck) form_.control(robot).nameBy([this] { return spoken::robot(enemyLife_.caption()); });
    playerLife_.nameBy([this] { return spoken::playerLife(playerLife_.caption()); });
    enemyLife_.nameBy([this] { return spoken::enemyLife(enemyLife_.caption()); });
    movePoints_.nameBy([this] { return spoken::movePoints(movePoints_.caption()); });
}

void BattleScreen::load() { program_.randomize(); }

void BattleScreen::help() { program_.messageBox(texts::kHelp); }

// The lives and the counts of pieces go back to their start; the move points, the last draw
// and every picture stay as they are.
void BattleScreen::backToMenu()
{
    for (forms::Label* counter : {&playerLife_, &enemyLife_}) counter->setCaption(counter->design().caption);
    for (const Kind& kind : kinds_) kind.count.setCaption(kind.count.design().caption);
    // "Главное меню": the menu is the screen the program starts with.
    form_.switchTo(program_.firstForm());
}

void BattleScreen::exit() { program_.endAndUnwind(); }

void BattleScreen::loadCatapult(forms::Control& source)
{
    // One test per kind, each against the source's Tag: a source of any other Tag loads
    // nothing, and the buttons below are still derived from the pictures.
    for (const Kind& kind : kinds_) {
        if (source.tag() != kind.row.tag) continue;
        counters::add(kind.count, -1);
        counters::add(movePoints_, -kind.row.cost);
        emptyCatapult_.setVisible(false);
        kind.loadedCatapult.setVisible(true);
        program_.announce(form_, spoken::loaded(kind.row, movePoints_.caption()));
    }
    for (const Kind& kind : kinds_) kind.fireButton.setVisible(kind.loadedCatapult.visible());
}

void BattleScreen::fire(const Kind& kind)
{
    startShot(lastDraw_, kind.hit, kind.miss);
    // Hidden at once, so the kind's hit and miss flights can never run together.
    kind.fireButton.setVisible(false);
}

// "Ход врага": the robot shoots back with a draw of its own, and the player gets more move
// points. It checks nothing and works in every state of the catapult.
void BattleScreen::enemyTurn()
{
    // A bullet already in flight goes on: enabling its running timer starts no second one.
    startShot(lastDraw_, enemyHit_, enemyMiss_);
    counters::add(movePoints_, kMovePointsPerEnemyTurn);
    program_.announce(form_, spoken::enemyTurn(movePoints_.caption()));
}

void BattleScreen::tick(const Flight& flight)
{
    if (stillFlying(flight.row, flight.picture.left(), flight.picture.top()))
        fly(flight);
    else
        land(flight);
    if (flight.row.defeatTest) testDefeat();
    refreshBoard(flight.row.victoryTest);
}

void BattleScreen::fly(const Flight& flight)
{
    // Repeated on every flying tick; only the first one changes what is shown.
    if (flight.loadedCatapult) {
        flight.loadedCatapult->setVisible(false);
        thrownCatapult_.setVisible(true);
    }
    flight.picture.setVisible(true);
    moveBy(flight.picture, flight.row.flight);
}

void BattleScreen::land(const Flight& flight)
{
    // Back by a fixed offset, never to a fixed place: the next shot starts from here.
    moveBy(flight.picture, flight.row.back);
    flight.timer.setEnabled(false);
    flight.picture.setVisible(false);
    // The player's catapult is ready again.
    if (flight.loadedCatapult) {
        thrownCatapult_.setVisible(false);
        emptyCatapult_.setVisible(true);
    }
    // Written as computed, below 0 too: the victory test looks for a negative life.
    if (flight.targetLife) counters::add(*flight.targetLife, -flight.row.damage);
    using spoken::Landing;
    bool hit = flight.targetLife != nullptr;
    Landing landing = flight.loadedCatapult ? (hit ? Landing::PlayerHit : Landing::PlayerMiss)
                                            : (hit ? Landing::EnemyHit : Landing::EnemyMiss);
    // Worded when said: a shot that lands behind the menu is told on coming back, with the
    // lives as they are then.
    program_.announce(form_, [this, landing] { return spoken::landed(landing, playerLife_.caption(), enemyLife_.caption()); });
}

void BattleScreen::refreshBoard(bool withVictoryTest)
{
    // Every gate is set on every call, so an icon drags again as soon as the enemy's turn
    // has brought the move points back up to its cost.
    double movePoints = counters::read(movePoints_);
    for (const Kind& kind : kinds_) kind.icon.setDragMode(movePoints >= kind.row.cost ? 1 : 0);

    // Nothing shows an exhausted kind again; its count stays on screen showing 0.
    for (const Kind& kind : kinds_) {
        if (counters::read(kind.count) == 0) {
            kind.icon.setVisible(false);
            kind.description.setVisible(false);
        }
    }

    double enemyLife = counters::read(enemyLife_);
    for (const Stage& stage : stages_) {
        if (calledFor(stage.row, enemyLife)) {
            stage.predecessor.setVisible(false);
            stage.picture.setVisible(true);
        }
    }

    // Strictly below 0: a life of exactly 0 leaves the robot standing.
    if (withVictoryTest && enemyLife < 0) {
        stages_.back().picture.setVisible(false);
        enemyWreck_.setVisible(true);
        program_.messageBox(texts::kVictory);
        program_.endAndUnwind();
    }
}

void BattleScreen::testDefeat()
{
    if (counters::read(playerLife_) != 0) return;
    emptyCatapult_.setVisible(false);
    brokenCatapult_.setVisible(true);
    program_.messageBox(texts::kDefeat);
    program_.endAndUnwind();
}
}  // namespace

forms::FormDefinition battleScreen() { return forms::screenDefinition<BattleScreen>(battleDesign()); }

}  // namespace battle
