// The Qt host's services: message boxes, the real clock under the timers, and the end of the
// program, whether the game ends it or the player closes a window.

#include "test_program.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

struct Seen {
    std::vector<double> ticks;  // real time of each tick, in ms
    int stopAfter = 0;          // Timer1 disables itself after this many ticks; 0 never
    QEventLoop* waiting = nullptr;
};
Seen seen;
QElapsedTimer sinceStart;

// Runs the event loop until the given number of ticks has run. QTest::qWait will not do: it
// sleeps 10 ms at a time between rounds of events, which would set the pace of the ticks.
bool runUntilTicks(size_t count, int timeoutMs)
{
    QEventLoop loop;
    seen.waiting = &loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (seen.ticks.size() < count) loop.exec();
    seen.waiting = nullptr;
    return seen.ticks.size() >= count;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

constexpr ControlDesign kControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Пуск", .left = px(10), .top = px(10),
     .width = px(80), .height = px(30), .tabIndex = 0},
    {.name = "Command2", .kind = ControlKind::CommandButton, .caption = "Сообщение", .left = px(100),
     .top = px(10), .width = px(80), .height = px(30), .tabIndex = 1},
    {.name = "Command3", .kind = ControlKind::CommandButton, .caption = "Конец", .left = px(10), .top = px(50),
     .width = px(80), .height = px(30), .tabIndex = 2},
    {.name = "Command4", .kind = ControlKind::CommandButton, .caption = "Другая", .left = px(100), .top = px(50),
     .width = px(80), .height = px(30), .tabIndex = 3},
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 25},
};

constexpr forms::FormDesign kForm1 = {
    .name = "Test1", .caption = "Проба", .clientWidth = px(200), .clientHeight = px(100), .controls = kControls};

constexpr ControlDesign kOtherControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Назад", .left = px(10), .top = px(10),
     .width = px(80), .height = px(30)},
};

constexpr forms::FormDesign kForm2 = {.name = "Test2", .caption = "Другая", .clientWidth = px(200),
                                      .clientHeight = px(100), .bordered = false, .showInTaskbar = false,
                                      .controls = kOtherControls};

void switchTo(forms::Form& from, std::string_view to)
{
    from.setVisible(false);
    from.program().setFormVisible(to, true);
}

void wire(forms::Form& form)
{
    forms::Timer& timer = form.timer("Timer1");
    form.onClick("Command1", [&timer] { timer.setEnabled(true); });
    form.onClick("Command2", [&form] { form.program().messageBox("Привет, мир"); });
    form.onClick("Command3", [&form] {
        form.program().endAndUnwind();
        form.label("no such label");  // never reached: the end unwinds the handler
    });
    form.onClick("Command4", [&form] { switchTo(form, "Test2"); });
    form.onTimer("Timer1", [&timer] {
        seen.ticks.push_back(static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
        if (seen.stopAfter && static_cast<int>(seen.ticks.size()) == seen.stopAfter) {
            timer.setEnabled(false);
            if (seen.waiting) seen.waiting->quit();
        }
    });
}

void wireOther(forms::Form& form)
{
    form.onClick("Command1", [&form] { switchTo(form, "Test1"); });
}

struct ShownBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::Question;
    // Noted while the box is open: its buttons go with it.
    int buttonCount = 0;
    bool buttonsWithoutIcons = false;
    QMessageBox::StandardButtons standardButtons;
    bool applicationModal = false;
    int ticksWhenShown = -1;
    int ticksWhenClosed = -1;
    bool clockArmedWhenClosed = false;
};

// Looks for the open message box every few milliseconds, notes what it shows and accepts it
// after `keepOpen` ms.
void closeMessageBoxLater(ShownBox& shown, int keepOpen, const forms::qt::QtHost& host)
{
    QTimer::singleShot(10, [&shown, keepOpen, &host] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return closeMessageBoxLater(shown, keepOpen, host);
        const QList<QAbstractButton*> buttons = box->buttons();
        bool withoutIcons = std::all_of(buttons.begin(), buttons.end(), [](auto* b) { return b->icon().isNull(); });
        shown = {box->windowTitle(), box->text(), box->icon(), int(buttons.size()), withoutIcons, box->standardButtons(),
                 box->windowModality() == Qt::ApplicationModal, static_cast<int>(seen.ticks.size())};
        QTimer::singleShot(keepOpen, box, [box, &shown, &host] {
            shown.ticksWhenClosed = static_cast<int>(seen.ticks.size());
            shown.clockArmedWhenClosed = host.clockArmed();
            box->accept();
        });
    });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

class QtProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { sinceStart.start(); }
    void init() { seen = {}; }

    void messageBoxIsModalWithTheCaptionAndAnOkButtonOnly()
    {
        TestProgram test({{&kForm1, wire}}, "Test1");
        ShownBox shown;
        closeMessageBoxLater(shown, 0, test.host);
        clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command2")));
        QCOMPARE(shown.caption, forms::qt::toQString(app::kMessageCaption));
        QCOMPARE(shown.text, QStringLiteral("Привет, мир"));
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.buttonCount, 1);
        QVERIFY(shown.buttonsWithoutIcons);
        QCOMPARE(shown.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(shown.applicationModal);
        QVERIFY(!test.program.modal());
        QVERIFY(!test.program.ended());
    }

    void timersTickAtASteadyIntervalOfTheRealClock()
    {
        TestProgram test({{&kForm1, wire}}, "Test1");
        QVERIFY(!test.host.clockArmed());
        seen.stopAfter = 41;
        double clicked = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
        clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command1")));
        QVERIFY(runUntilTicks(41, 5000));

        std::vector<double> gaps;
        for (size_t i = 1; i < seen.ticks.size(); ++i) gaps.push_back(seen.ticks[i] - seen.ticks[i - 1]);
        double typical = median(gaps);
        qInfo("median gap between ticks: %.3f ms, first tick %.3f ms after the click", typical,
              seen.ticks.front() - clicked);
        QVERIFY2(std::abs(typical - 25.0) <= 0.5, qPrintable(QString::number(typical)));
        // The first tick comes one interval after the timer was enabled, not at once.
        QVERIFY(seen.ticks.front() - clicked >= 24.0);
        // With no timer enabled nothing wakes the process.
        QVERIFY(!test.host.clockArmed());
        runFor(60);
        QCOMPARE(int(seen.ticks.size()), 41);
    }

    void noTickRunsWhileAMessageBoxIsOpen()
    {
        TestProgram test({{&kForm1, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        clickAt(window, centreOf(test.widget("Test1", "Command1")));
        QVERIFY(runUntilTicks(3, 1000));

        ShownBox shown;
        closeMessageBoxLater(shown, 200, test.host);
        clickAt(window, centreOf(test.widget("Test1", "Command2")));
        QCOMPARE(shown.text, QStringLiteral("Привет, мир"));
        // Eight intervals passed with the box open, and not one tick.
        QCOMPARE(shown.ticksWhenClosed, shown.ticksWhenShown);
        // Nor did the clock keep waking to find it could not tick.
        QVERIFY(!shown.clockArmedWhenClosed);
        // Once the box is closed the timer goes on.
        QVERIFY(runUntilTicks(size_t(shown.ticksWhenClosed) + 3, 1000));
    }

    void endOfProgramClosesEveryWindowAtOnce()
    {
        TestProgram test({{&kForm1, wire}, {&kForm2, wireOther}}, "Test1");
        clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command1")));
        clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command3")));
        QVERIFY(test.program.ended());
        QVERIFY(!test.window("Test1").isVisible());
        QVERIFY(!test.host.clockArmed());
        // The handler did not go on after the end: it would have raised a DesignError.
    }

    void closingAWindowThroughTheSystemEndsTheProgram_data()
    {
        QTest::addColumn<bool>("otherScreenExists");
        QTest::newRow("only screen") << false;
        QTest::newRow("another screen exists hidden") << true;
    }

    void closingAWindowThroughTheSystemEndsTheProgram()
    {
        QFETCH(bool, otherScreenExists);
        TestProgram test({{&kForm1, wire}, {&kForm2, wireOther}}, "Test1");
        if (otherScreenExists) {
            clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command4")));
            QVERIFY(test.window("Test2").isVisible());
            clickAt(test.window("Test2"), centreOf(test.widget("Test2", "Command1")));
            QVERIFY(!test.window("Test2").isVisible());
        }
        QVERIFY(test.window("Test1").isVisible());
        // What the close box and Alt+F4 do: the window system asks the window to close.
        QVERIFY(test.window("Test1").windowHandle()->close());
        QVERIFY(test.program.ended());
        QVERIFY(!test.window("Test1").isVisible());
        if (otherScreenExists) QVERIFY(!test.window("Test2").isVisible());
    }

    void switchingScreensShowsExactlyOneWindow()
    {
        TestProgram test({{&kForm1, wire}, {&kForm2, wireOther}}, "Test1");
        clickAt(test.window("Test1"), centreOf(test.widget("Test1", "Command4")));
        QVERIFY(!test.window("Test1").isVisible());
        QVERIFY(test.window("Test2").isVisible());
        QCOMPARE(test.window("Test2").focusWidget(), &test.widget("Test2", "Command1"));
        QVERIFY(!test.program.ended());
    }
};

QTEST_MAIN(QtProgramTest)
#include "qt_program_test.moc"
