// The battle board as the Qt host draws it, measured on the grabbed screen: the catapult, the
// robot and both wrecks stand on the ground line with nothing below it, the enemy's bullet
// leaves the arm cannon's muzzle at every damage stage, and the robot's damage only grows from
// one stage to the next. CTest runs it at 1x and again at 2x (QT_SCALE_FACTOR=2).

#include "battle_facts.h"
#include "game_play.h"

#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/damage_stages.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "hosts/qt/pictures.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kMiss = 0.0f;
constexpr int kFlightTimeout = 5000;

// Colours closer than this are the same colour on the screen: the GIFs' palettes and the
// outline drawn over the black ground line differ by less.
constexpr int kSameColour = 48;
bool differs(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >
           kSameColour;
}

// Rows [first, last] of device pixels, both included.
struct Rows {
    int first = 0, last = -1;
    bool empty() const { return last < first; }
    bool contains(Rows r) const { return r.first >= first && r.last <= last; }
};
QString show(Rows r) { return QStringLiteral("%1..%2").arg(r.first).arg(r.last); }

const forms::ControlDesign& design(std::string_view name) { return designedRow(name); }
int devicePixels(forms::Twips twips, qreal ratio) { return qRound(twips / forms::kTwipsPerPixel * ratio); }

using namespace battle;

// The robot unharmed and then at each damage stage, in the order its life falls through them:
// every picture of it but the wreck.
constexpr auto kEnemyPictures = enemyPictures();
constexpr std::span<const std::string_view> kRobotStages = std::span(kEnemyPictures).first(kEnemyPictures.size() - 1);

// Every picture that stands or lies on the ground line, and in how many separate places it
// touches it: the catapult on its wheel and its foot in every state but broken, the others
// each in one stretch.
struct Standing {
    std::string_view control;
    int contacts;
};
std::vector<Standing> standing()
{
    std::vector<Standing> pictures{{roles::kEmptyCatapult, 2}};
    for (const Ammunition& kind : kAmmunition) pictures.push_back({kind.loadedCatapult, 2});
    pictures.push_back({roles::kThrownCatapult, 2});
    pictures.push_back({roles::kBrokenCatapult, 1});
    for (std::string_view robot : kEnemyPictures) pictures.push_back({robot, 1});
    return pictures;
}

const Shot& kEnemyMiss = *shotOf(roles::kEnemyMissTimer);

struct Board {
    Board()
    {
        game.openFromMenu(app::menu::kBattleButton);
        form = &game.form(roles::kForm);
    }

    QImage grab() { return game.host.grab(roles::kForm); }

    GameProgram game;
    forms::Form* form = nullptr;
};

qreal ratioOf(const QImage& image) { return image.devicePixelRatio(); }

// The board's own colour, at a place where nothing is ever drawn: between the two lives and
// above the flight of the bullet.
QRgb boardColour(const QImage& screen)
{
    qreal r = ratioOf(screen);
    return screen.pixel(int(240 * r), int(40 * r));
}

// The rows the ground line covers, found on the screen in the gap between the catapult and the
// robot, where the line crosses nothing else.
Rows groundLine(const QImage& screen)
{
    qreal r = ratioOf(screen);
    int x = int(240 * r);
    QRgb board = boardColour(screen);
    Rows line;
    for (int y = int(150 * r); y < int(220 * r); ++y) {
        if (!differs(screen.pixel(x, y), board)) continue;
        if (line.empty()) line = {y, y};
        else if (y == line.last + 1) line.last = y;
    }
    return line;
}

// The rows at which the screen differs from the board colour within columns [x0, x1) and rows
// [y0, y1), run together where they touch; the runs in top-to-bottom order.
std::vector<Rows> paintedRuns(const QImage& screen, int x0, int x1, int y0, int y1)
{
    QRgb board = boardColour(screen);
    std::vector<Rows> runs;
    for (int y = y0; y < y1; ++y) {
        bool painted = false;
        for (int x = x0; x < x1 && !painted; ++x) painted = differs(screen.pixel(x, y), board);
        if (!painted) continue;
        if (!runs.empty() && runs.back().last == y - 1) runs.back().last = y;
        else runs.push_back({y, y});
    }
    return runs;
}

// A robot picture in the copy this screen draws, as ARGB.
QImage robotPicture(std::string_view control, int scale)
{
    const forms::ControlDesign& c = design(control);
    forms::Picture picture{c.picture};
    QString path = scale == 1 ? QStringLiteral(":/") + QString::fromUtf8(c.picture.data(), qsizetype(c.picture.size()))
                              : forms::qt::hiDpiPath(picture);
    return QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
}

// The pixels at which a damage stage looks different from the undamaged robot.
std::set<std::pair<int, int>> damageOf(const QImage& undamaged, const QImage& stage)
{
    std::set<std::pair<int, int>> damage;
    int h = std::min(undamaged.height(), stage.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < stage.width(); ++x) {
            QRgb a = undamaged.pixel(x, y), b = stage.pixel(x, y);
            bool shownA = qAlpha(a) != 0, shownB = qAlpha(b) != 0;
            if (shownA != shownB || (shownA && differs(a, b))) damage.insert({x, y});
        }
    return damage;
}

}  // namespace

class QtBattleBoardTest : public QObject {
    Q_OBJECT

private slots:
    void theGroundLineIsFivePixelsWide()
    {
        Board board;
        QImage screen = board.grab();
        Rows line = groundLine(screen);
        QVERIFY2(!line.empty(), "no ground line between the catapult and the robot");
        QCOMPARE(line.last - line.first + 1, qRound(5 * ratioOf(screen)));
    }

    void everyStandingPictureRestsOnTheGroundLine_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("contacts");
        for (const Standing& s : standing())
            QTest::newRow(std::string(s.control).c_str()) << forms::qt::toQString(s.control) << s.contacts;
    }

    // Shown alone on the board, the picture reaches down to the line and nothing of it shows
    // below the line: no gap under it and no second bottom edge.
    void everyStandingPictureRestsOnTheGroundLine()
    {
        QFETCH(QString, control);
        QFETCH(int, contacts);
        Board board;
        for (const Standing& s : standing()) board.form->image(s.control).setVisible(false);
        QApplication::processEvents();
        QImage empty = board.grab();
        Rows line = groundLine(empty);
        QVERIFY(!line.empty());

        const std::string name = control.toStdString();
        board.form->image(name).setVisible(true);
        QApplication::processEvents();
        QImage screen = board.grab();
        qreal r = ratioOf(screen);
        const forms::ControlDesign& c = design(name);
        int x0 = devicePixels(c.left, r), x1 = devicePixels(c.left + c.width, r);
        int y0 = devicePixels(c.top, r), y1 = devicePixels(c.top + c.height, r) + int(8 * r);

        // What the picture adds to the empty board, row by row.
        int lowest = -1;
        int touching = 0;
        bool inRun = false;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (differs(screen.pixel(x, y), empty.pixel(x, y))) lowest = std::max(lowest, y);
        for (int x = x0; x < x1; ++x) {
            bool shown = differs(screen.pixel(x, line.first - 1), empty.pixel(x, line.first - 1));
            if (shown && !inRun) ++touching;
            inRun = shown;
        }
        QVERIFY2(lowest >= 0, qPrintable(control + QStringLiteral(" draws nothing")));
        QVERIFY2(lowest <= line.last, qPrintable(QStringLiteral("%1 shows below the ground line (rows %2): row %3")
                                                     .arg(control, show(line)).arg(lowest)));
        QVERIFY2(lowest >= line.first - 1, qPrintable(QStringLiteral("%1 ends at row %2, above the ground line (rows %3)")
                                                          .arg(control).arg(lowest).arg(show(line))));
        QVERIFY2(touching >= contacts, qPrintable(QStringLiteral("%1 touches the ground line in %2 places, not %3")
                                                      .arg(control).arg(touching).arg(contacts)));
    }

    void theBulletLeavesTheMuzzle_data()
    {
        QTest::addColumn<QString>("stage");
        for (std::string_view stage : kRobotStages)
            QTest::newRow(std::string(stage).c_str()) << forms::qt::toQString(stage);
    }

    // A missed shot from the enemy, caught on its first steps: the rows the bullet flies on are
    // the rows the cannon's muzzle opens on, whatever the robot's damage.
    void theBulletLeavesTheMuzzle()
    {
        QFETCH(QString, stage);
        Board board;
        forms::Form& f = *board.form;
        f.image(kRobotStages.front()).setVisible(false);
        f.image(stage.toStdString()).setVisible(true);

        board.game.program.random().queue(kMiss);
        board.game.click(roles::kForm, roles::kEnemyTurnButton);
        forms::Image& bullet = f.image(kEnemyMiss.picture);
        QVERIFY(waitUntil([&] { return bullet.visible(); }, kFlightTimeout));
        QImage screen = board.grab();
        qreal r = ratioOf(screen);
        const forms::ControlDesign& robot = design(stage.toStdString());
        const forms::ControlDesign& cartridge = design(kEnemyMiss.picture);
        int robotLeft = devicePixels(robot.left, r);
        int bulletLeft = devicePixels(bullet.left(), r), bulletTop = devicePixels(bullet.top(), r);
        int bulletWidth = devicePixels(cartridge.width, r), bulletHeight = devicePixels(cartridge.height, r);
        QVERIFY2(bulletLeft + bulletWidth <= robotLeft + int(2 * r), "the bullet is still over the cannon");

        std::vector<Rows> flight = paintedRuns(screen, bulletLeft + int(4 * r), bulletLeft + bulletWidth - int(4 * r),
                                               bulletTop - int(8 * r), bulletTop + bulletHeight + int(8 * r));
        QCOMPARE(int(flight.size()), 1);
        Rows bulletRows = flight.front();

        // The muzzle: the cannon's leftmost columns, over the height of the robot's upper body.
        std::vector<Rows> muzzle = paintedRuns(screen, robotLeft + int(2 * r), robotLeft + int(8 * r),
                                               devicePixels(robot.top, r), devicePixels(robot.top, r) + int(100 * r));
        auto hit = std::find_if(muzzle.begin(), muzzle.end(), [&](Rows m) {
            return m.last >= bulletRows.first && m.first <= bulletRows.last;
        });
        QVERIFY2(hit != muzzle.end(), qPrintable(QStringLiteral("no muzzle beside the bullet's rows %1").arg(show(bulletRows))));
        QVERIFY2(hit->contains(bulletRows), qPrintable(QStringLiteral("the bullet (rows %1) is not inside the muzzle (rows %2)")
                                                           .arg(show(bulletRows), show(*hit))));
        int margin = int(8 * r);
        QVERIFY2((Rows{bulletRows.first - margin, bulletRows.last + margin}.contains(*hit)),
                 qPrintable(QStringLiteral("the muzzle (rows %1) is far larger than the bullet (rows %2)")
                                .arg(show(*hit), show(bulletRows))));
        QVERIFY(waitUntil([&] { return !f.timer(kEnemyMiss.timer).enabled(); }, kFlightTimeout));
    }

    void theDamageOnlyGrows_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    // Each stage is clearly more broken than the one before, and keeps what that one showed.
    void theDamageOnlyGrows()
    {
        QFETCH(int, scale);
        QImage undamaged = robotPicture(kRobotStages.front(), scale);
        QVERIFY(!undamaged.isNull());
        int area = 0;
        for (int y = 0; y < undamaged.height(); ++y)
            for (int x = 0; x < undamaged.width(); ++x) area += qAlpha(undamaged.pixel(x, y)) != 0;

        std::set<std::pair<int, int>> before;
        for (int k = 1; k < int(std::size(kRobotStages)); ++k) {
            QImage stage = robotPicture(kRobotStages[k], scale);
            QVERIFY(!stage.isNull());
            QCOMPARE(stage.width(), undamaged.width());
            std::set<std::pair<int, int>> damage = damageOf(undamaged, stage);
            int added = 0, lost = 0;
            for (const auto& p : damage) added += !before.count(p);
            for (const auto& p : before) lost += !damage.count(p);
            // The first cracks must be seen at a glance; each later hit adds a good deal more.
            int needed = area * (k == 1 ? 2 : 3) / 100;
            QVERIFY2(added >= needed, qPrintable(QStringLiteral("%1 adds %2 damaged pixels, fewer than %3")
                                                     .arg(forms::qt::toQString(kRobotStages[k])).arg(added).arg(needed)));
            QVERIFY2(lost * 100 <= int(before.size()) * 3,
                     qPrintable(QStringLiteral("%1 loses %2 of the %3 damaged pixels of the stage before")
                                    .arg(forms::qt::toQString(kRobotStages[k])).arg(lost).arg(before.size())));
            before = std::move(damage);
        }
    }
};

QTEST_MAIN(QtBattleBoardTest)
#include "qt_battle_board_test.moc"
