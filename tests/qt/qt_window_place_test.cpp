// Where the windows open: at their designed places where those leave all of a window on the
// screen, moved (never resized) where they would not. The same test runs on the offscreen
// platform and, from ctest, in real X windows at large scale factors.

#include "game_play.h"

#include "hosts/qt/conversions.h"
#include "hosts/qt/window_place.h"

#include <QScreen>
#include <QWindow>

namespace {

using forms::qt::placeWithin;

// What a window looks like on its screen: inside its free area, or, where it is larger than the
// area, with its top-left corner on the area's.
bool sitsOn(const QRect& window, const QRect& area)
{
    auto along = [](int start, int size, int areaStart, int areaSize) {
        return size >= areaSize ? start == areaStart : start >= areaStart && start + size <= areaStart + areaSize;
    };
    return along(window.x(), window.width(), area.x(), area.width()) &&
           along(window.y(), window.height(), area.y(), area.height());
}

}  // namespace

class QtWindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        const QMargins none;
        const QMargins titled(4, 30, 4, 4);
        QTest::newRow("fits: designed place kept") << QRect(135, 64, 486, 361) << none << screen << QPoint(135, 64);
        QTest::newRow("fits exactly at the edges") << QRect(0, 0, 1280, 1024) << none << screen << QPoint(0, 0);
        QTest::newRow("past the right edge: moved left")
            << QRect(337, 160, 1215, 902) << none << screen << QPoint(65, 122);
        QTest::newRow("past the top-left: moved in") << QRect(-50, -20, 400, 300) << none << screen << QPoint(0, 0);
        QTest::newRow("frame kept on the screen too")
            << QRect(0, 0, 391, 300) << titled << screen << QPoint(4, 30);
        QTest::newRow("frame past the bottom: moved up")
            << QRect(100, 900, 391, 300) << titled << screen << QPoint(100, 720);
        QTest::newRow("wider than the screen: left edge on the screen's")
            << QRect(200, 64, 1458, 361) << none << screen << QPoint(0, 64);
        QTest::newRow("larger both ways: top-left corner on the screen's")
            << QRect(405, 192, 1458, 1083) << none << screen << QPoint(0, 0);
        QTest::newRow("second screen, with a panel on its top")
            << QRect(1280 + 1600, 64, 486, 361) << none << QRect(1280, 32, 1920, 1048) << QPoint(1280 + 1920 - 486, 64);
    }

    void placeWithin()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QPoint place = forms::qt::placeWithin(client, frame, area);
        QCOMPARE(place, expected);
        // Moved, never resized, and on the screen as far as its size allows.
        QVERIFY(sitsOn(QRect(place, client.size()).marginsAdded(frame), area));
    }

    // The game's three windows on whatever screen this run has: each where its design puts it
    // if it fits, else moved onto the screen of the main menu with its size unchanged.
    void gameWindowsOpenOnTheScreen()
    {
        GameProgram game;
        QScreen* screen = game.window("Form1").screen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        struct Step {
            const char* form;
            forms::Twips left, top;
            std::function<void()> open;
        };
        const Step steps[] = {
            {"Form1", 1905, 1065, [] {}},
            {"Form2", 1545, 600, [&] { game.openFromMenu("Command1"); }},
            {"Form3", 2025, 960,
             [&] {
                 game.click("Form2", "Command4");
                 game.openFromMenu("Command3");
             }},
        };
        for (const Step& step : steps) {
            step.open();
            QWidget& window = game.window(step.form);
            QVERIFY2(QTest::qWaitForWindowExposed(&window), step.form);
            const forms::FormDesign& design = game.form(step.form).design();
            QCOMPARE(window.size(), QSize(forms::qt::toPixels(design.clientWidth), forms::qt::toPixels(design.clientHeight)));
            QCOMPARE(window.screen(), screen);
            QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
            QRect designed(screen->geometry().topLeft() + QPoint(forms::qt::toPixels(step.left), forms::qt::toPixels(step.top)),
                           window.size());
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 on %6,%7 %8x%9")
                                      .arg(step.form)
                                      .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
                                      .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
            QVERIFY2(sitsOn(client, area), qPrintable(where));
            if (area.contains(designed)) QCOMPARE(client.topLeft(), designed.topLeft());
        }
    }
};

QTEST_MAIN(QtWindowPlaceTest)
#include "qt_window_place_test.moc"
