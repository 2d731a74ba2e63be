// A picture that cannot be shown stops the program with a message naming it, before any
// window of its screen exists; the game's own pictures all decode, each only once.

#include "test_program.h"

#include "app/desktop.h"
#include "app/main_menu_screen.h"
#include "battle/battle_screen.h"
#include "hosts/qt/pictures.h"
#include "lab/lab_screen.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

struct Seen {
    bool brokenLoaded = false;  // the broken screen's Load ran
    int ticks = 0;              // of the good screen's timer
};
Seen seen;

constexpr ControlDesign kGoodControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Дальше", .left = px(10), .top = px(10),
     .width = px(80), .height = px(30)},
    {.name = "Image1", .kind = ControlKind::Image, .left = px(10), .top = px(50), .width = px(59), .height = px(36),
     .picture = "lab/turtle.jpg"},
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 10},
};
constexpr forms::FormDesign kGood = {
    .name = "Good", .caption = "Целая", .clientWidth = px(200), .clientHeight = px(100), .controls = kGoodControls};

void wireGood(forms::Form& form)
{
    forms::Timer& timer = form.timer("Timer1");
    form.onLoad([&timer] { timer.setEnabled(true); });
    form.onTimer("Timer1", [] { ++seen.ticks; });
    form.onClick("Command1", [&form] {
        form.setVisible(false);
        form.program().setFormVisible("Broken", true);
    });
}

void wireBroken(forms::Form& form)
{
    form.onLoad([] { seen.brokenLoaded = true; });
}

// The broken screens: a good picture first, so that the check is seen to go on past it.
constexpr ControlDesign kCutJpeg[] = {
    {.name = "Image1", .kind = ControlKind::Image, .width = px(59), .height = px(36), .picture = "lab/turtle.jpg"},
    {.name = "Image2", .kind = ControlKind::Image, .width = px(83), .height = px(111),
     .picture = "broken/cut-short.jpg"},
};
constexpr ControlDesign kCutGif[] = {
    {.name = "Image1", .kind = ControlKind::Image, .width = px(106), .height = px(167),
     .picture = "broken/cut-short.gif"},
};
constexpr ControlDesign kMissing[] = {
    {.name = "Image1", .kind = ControlKind::Image, .width = px(10), .height = px(10), .picture = "broken/missing.jpg"},
};
constexpr ControlDesign kStoreOwner[] = {
    {.name = "Image7", .kind = ControlKind::Image, .width = px(100), .height = px(100), .stretch = true},
};
constexpr forms::StoredPicture kStoreWithText[] = {{"Image8", "lab/mu-mu.jpg"}, {"Image9", "broken/not-a-picture.jpg"}};

constexpr forms::FormDesign brokenScreen(std::span<const ControlDesign> controls,
                                         std::span<const forms::StoredPicture> store = {})
{
    return {.name = "Broken", .caption = "Сломанная", .clientWidth = px(200), .clientHeight = px(200),
            .controls = controls, .pictureStore = store};
}
constexpr forms::FormDesign kBrokenScreens[] = {
    brokenScreen(kCutJpeg), brokenScreen(kCutGif), brokenScreen(kMissing), brokenScreen(kStoreOwner, kStoreWithText)};

// A program of its own, so that message boxes are watched from the very start.
struct Run {
    explicit Run(std::initializer_list<forms::FormDefinition> forms, int keepBoxOpenMs = 0)
    {
        host.attach(program);
        host.setMessageWatcher([this, keepBoxOpenMs](QMessageBox& box) {
            messages.push_back(box.text());
            captions.push_back(box.windowTitle());
            othersVisible = visibleWindows();
            ticksWhenShown = seen.ticks;
            QTimer::singleShot(keepBoxOpenMs, &box, [this, &box] {
                ticksWhenClosed = seen.ticks;
                box.accept();
            });
        });
        for (const forms::FormDefinition& form : forms) program.addForm(form);
    }

    // Top-level windows on the screen other than message boxes.
    static int visibleWindows()
    {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMessageBox*>(w)) ++shown;
        return shown;
    }

    forms::qt::QtHost host;
    forms::Program program{host, app::kMessageCaption};
    std::vector<QString> messages, captions;
    int othersVisible = -1;
    int ticksWhenShown = -1, ticksWhenClosed = -1;
};

bool noWindowNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return false;
    return true;
}

}  // namespace

class QtBrokenPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::qt::setUpApplication(*qApp, app::kDesktopApplication); }
    void init() { seen = {}; }

    void brokenPictureStopsTheStartWithItsName_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("message");
        const QString start = QStringLiteral("Ошибка выполнения: Не удалось загрузить картинку ");
        QTest::newRow("JPEG cut short") << 0 << start + "broken/cut-short.jpg: файл обрезан, картинка в нём неполная";
        QTest::newRow("GIF cut short") << 1 << start + "broken/cut-short.gif: файл обрезан, картинка в нём неполная";
        QTest::newRow("no such resource")
            << 2 << start + "broken/missing.jpg: такой картинки нет среди ресурсов программы";
        QTest::newRow("text in the picture store")
            << 3 << start + "broken/not-a-picture.jpg: это не картинка или её формат не поддерживается";
    }

    void brokenPictureStopsTheStartWithItsName()
    {
        QFETCH(int, screen);
        QFETCH(QString, message);
        Run run({{&kBrokenScreens[screen], wireBroken}});
        run.program.start("Broken");

        QCOMPARE(run.messages, std::vector<QString>{message});
        QCOMPARE(run.captions, std::vector<QString>{forms::qt::toQString(app::kMessageCaption)});
        QVERIFY(run.program.ended());
        // Nothing of the screen was ever made, let alone shown, and its Load did not run.
        QCOMPARE(run.othersVisible, 0);
        QVERIFY(!run.host.window("Broken"));
        QVERIFY(noWindowNamed("Broken"));
        QVERIFY(!seen.brokenLoaded);
    }

    void brokenPictureOfALaterScreenEndsTheProgramWithNoTickInTheReport()
    {
        Run run({{&kGood, wireGood}, {&kBrokenScreens[0], wireBroken}}, 150);
        run.program.start("Good");
        QWidget& good = *run.host.window("Good");
        QVERIFY(good.isVisible());
        QTest::qWait(50);
        QVERIFY(seen.ticks > 0);

        clickAt(good, centreOf(*run.host.widget("Good", "Command1")));

        QCOMPARE(int(run.messages.size()), 1);
        QVERIFY(run.messages.front().contains(QStringLiteral("broken/cut-short.jpg")));
        // The screen switch had hidden the good screen: the report stands alone.
        QCOMPARE(run.othersVisible, 0);
        // The report is the runtime's own message box: no timer ticks while it is open.
        QCOMPARE(run.ticksWhenClosed, run.ticksWhenShown);
        QVERIFY(run.program.ended());
        QVERIFY(!good.isVisible());
        QVERIFY(!run.host.window("Broken"));
        QVERIFY(!seen.brokenLoaded);
        int ticks = seen.ticks;
        QTest::qWait(50);
        QCOMPARE(seen.ticks, ticks);
    }

    void everyPictureOfTheGameDecodes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ordinary screen") << 1.0;
        QTest::newRow("HiDPI screen") << 2.0;
    }

    void everyPictureOfTheGameDecodes()
    {
        QFETCH(qreal, ratio);
        for (forms::FormDefinition screen : {app::mainMenuScreen(), lab::labScreen(), battle::battleScreen()}) {
            QElapsedTimer took;
            took.start();
            QString broken = forms::qt::preloadFormPictures(*screen.design, ratio);
            qInfo("%.*s at ratio %.0f: decoded in %.1f ms", int(screen.design->name.size()), screen.design->name.data(), ratio,
                  double(took.nsecsElapsed()) / 1e6);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
        // The HiDPI copies are the ones kept for a HiDPI screen.
        QCOMPARE(forms::qt::pixmapFor({"lab/barrel.jpg"}, ratio).devicePixelRatio(), ratio);
    }

    void aPictureIsDecodedOnce()
    {
        forms::Picture robot{"battle/robot.gif"};
        QPixmap first = forms::qt::pixmapFor(robot, 1.0);
        QVERIFY(!first.isNull());
        // The same decoded pixmap every time: a fresh decoding would carry a key of its own.
        QCOMPARE(forms::qt::pixmapFor(robot, 1.0).cacheKey(), first.cacheKey());
        QVERIFY(forms::qt::preloadPicture(robot, 1.0).isEmpty());
        QCOMPARE(forms::qt::pixmapFor(robot, 1.0).cacheKey(), first.cacheKey());
        // A broken one draws nothing, rather than half a picture.
        QVERIFY(forms::qt::pixmapFor({"broken/cut-short.jpg"}, 1.0).isNull());
        QVERIFY(forms::qt::pixmapFor({"broken/cut-short.jpg"}, 2.0).isNull());
    }
};

QTEST_MAIN(QtBrokenPictureTest)
#include "qt_broken_picture_test.moc"
