// Every message box of the game, as the game opens it, wide enough for its caption in a window
// manager's title bar as well as for its text: the about box, the lab's empty-barrel box, the
// battle's help, victory and defeat. The short texts made boxes about 185 pixels wide, and
// the title bar showed "Зорг… ame)".

#include "battle_facts.h"
#include "game_play.h"

#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"
#include "hosts/qt/message_box.h"
#include "lab/roles.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr float kHit = 0.5f;  // a draw the shot hits with
constexpr int kFlightTimeout = 5000;

struct SeenBox {
    QString caption, text;
    int width = 0;
    bool textFits = false;  // the whole text inside its label, in the lines Qt broke it into
};

// What a title bar needs, as measured here: the caption in bold at 11 points (the largest of the
// common desktops' title faces) or in the platform's title font where that is larger, and room
// for an icon and three buttons of at least 24 pixels each.
int captionRoom(const QString& caption)
{
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    face.setPointSizeF(std::max<qreal>(face.pointSizeF(), 11));
    return QFontMetrics(face).horizontalAdvance(caption) + 4 * 24;
}

// Runs `open` in a fresh game and notes every box it shows.
std::vector<SeenBox> boxesOf(const std::function<void(GameProgram&)>& open)
{
    GameProgram game;
    std::vector<SeenBox> seen;
    game.onMessage = [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        bool fits = false;
        if (label) {
            QRect needed = QFontMetrics(label->font()).boundingRect(QRect(QPoint(), label->size()),
                                                                    Qt::TextWordWrap, label->text());
            fits = needed.width() <= label->width() && needed.height() <= label->height();
        }
        seen.push_back({box.windowTitle(), box.text(), box.width(), fits});
    };
    open(game);
    return seen;
}

void openBattle(GameProgram& game) { game.openFromMenu(app::menu::kBattleButton); }

// One stone fired at a hit: on an enemy whose life is below one stone's damage, the victory.
void winAtOnce(GameProgram& game)
{
    openBattle(game);
    forms::Form& form = game.form(battle::roles::kForm);
    const battle::Shot& hit = *battle::shotOf(battle::kStone.hitTimer);
    form.label(battle::roles::kEnemyLife).setCaption(forms::numberToText(hit.damage - 1));
    game.drag(battle::roles::kForm, battle::kStone.icon, battle::roles::kEmptyCatapult);
    game.program.random().queue(kHit);
    game.click(battle::roles::kForm, battle::kStone.fireButton);
    QVERIFY(waitUntil([&] { return game.program.ended(); }, kFlightTimeout));
}

// One enemy hit on a player whose life is exactly its damage: the defeat.
void loseAtOnce(GameProgram& game)
{
    openBattle(game);
    forms::Form& form = game.form(battle::roles::kForm);
    const battle::Shot& hit = *battle::shotOf(battle::roles::kEnemyHitTimer);
    form.label(battle::roles::kPlayerLife).setCaption(forms::numberToText(hit.damage));
    game.program.random().queue(kHit);
    game.click(battle::roles::kForm, battle::roles::kEnemyTurnButton);
    QVERIFY(waitUntil([&] { return game.program.ended(); }, kFlightTimeout));
}

}  // namespace

struct BoxCase {
    const char* name;
    void (*open)(GameProgram&);
    const char* text;  // where the test knows it; the about and help texts are long ones
};

const BoxCase kBoxes[] = {
    {"about", [](GameProgram& g) { g.openFromMenu(app::menu::kAboutButton); }, nullptr},
    {"lab: empty barrel",
     [](GameProgram& g) {
         g.openFromMenu(app::menu::kLabButton);
         g.click(lab::roles::kForm, lab::roles::kMutateButton);
     },
     "Поместите животное в контейнер с надписью TOXIC !"},
    {"battle: help",
     [](GameProgram& g) {
         openBattle(g);
         g.click(battle::roles::kForm, battle::roles::kHelpButton);
     },
     nullptr},
    {"battle: victory", winAtOnce, "Ты победил!"},
    {"battle: defeat", loseAtOnce, "Тебя разгромили!"},
};

class QtMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxHasRoomForItsCaption_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i < int(std::size(kBoxes)); ++i) QTest::newRow(kBoxes[i].name) << i;
    }

    void everyBoxHasRoomForItsCaption()
    {
        QFETCH(int, box);
        const BoxCase& c = kBoxes[box];
        std::vector<SeenBox> seen = boxesOf(c.open);
        QCOMPARE(int(seen.size()), 1);
        const SeenBox& shown = seen.front();
        QCOMPARE(shown.caption, forms::qt::toQString(app::kMessageCaption));
        if (c.text) QCOMPARE(shown.text, QString::fromUtf8(c.text));
        const int room = captionRoom(shown.caption);
        qInfo("%s: %d wide; the caption needs %d here, the host allows it %d", c.name, shown.width, room,
              forms::qt::titleBarWidth(shown.caption));
        QVERIFY2(shown.width >= room,
                 qPrintable(QStringLiteral("%1 wide, the title bar needs %2").arg(shown.width).arg(room)));
        QVERIFY2(shown.textFits, "the text does not fit its box");
    }
};

QTEST_MAIN(QtMessageBoxTest)
#include "qt_message_box_test.moc"
