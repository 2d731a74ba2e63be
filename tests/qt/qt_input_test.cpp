// The Qt host turns real mouse and key events into the core's clicks, drags and drops.

#include "test_program.h"

#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// What the handlers saw; the designs' wiring functions cannot capture.
struct Seen {
    // Keyed by control name. Reading a missing name with [] inserts it with 0, so a check for "no
    // click" needs no earlier entry.
    std::map<std::string, int> clicks;
    // Names of the dragged sources, in the order their drops arrived.
    std::vector<std::string> drops;
};
Seen seen;

// Two labels share one rectangle, and Label2 comes before Label1 so that the hidden one is the
// upper. Of the pictures only Image1 sets dragMode. Tests below use bare window coordinates, so
// moving a control here can change what lies under them.
constexpr ControlDesign kControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Вторая",
     .left = px(100), .top = px(100), .width = px(90), .height = px(30), .tabIndex = 5},
    {.name = "Command2", .kind = ControlKind::CommandButton, .caption = "Первая",
     .left = px(10), .top = px(150), .width = px(90), .height = px(30), .tabIndex = 1},
    // Lowest in the tab order, but hidden: it must neither take the focus nor a click.
    {.name = "Command3", .kind = ControlKind::CommandButton, .caption = "Скрытая",
     .left = px(200), .top = px(150), .width = px(90), .height = px(30), .visible = false, .tabIndex = 0},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "Скрытая",
     .left = px(10), .top = px(10), .width = px(100), .height = px(20), .visible = false},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "Метка",
     .left = px(10), .top = px(10), .width = px(100), .height = px(20)},
    {.name = "Image2", .kind = ControlKind::Image, .left = px(150), .top = px(20), .width = px(83),
     .height = px(111), .picture = "lab/barrel.jpg"},
    {.name = "Image1", .kind = ControlKind::Image, .left = px(10), .top = px(50), .width = px(59),
     .height = px(36), .dragMode = 1, .tag = "1", .picture = "lab/turtle.jpg"},
    // A picture that cannot be dragged and takes no drop.
    {.name = "Image3", .kind = ControlKind::Image, .left = px(250), .top = px(20), .width = px(42),
     .height = px(29), .picture = "lab/hedgehog.jpg"},
};

constexpr forms::FormDesign kForm = {
    .name = "Test1", .caption = "Проба", .clientWidth = px(300), .clientHeight = px(200), .controls = kControls};

// Handed to TestProgram together with the design. Image2 alone gets a drop handler, so a release
// over any other control must leave seen.drops empty.
void wire(forms::Form& form)
{
    // The lambda copies a pointer to a string literal, which outlives the loop and the form.
    for (const char* name : {"Command1", "Command2", "Command3", "Label1", "Label2"})
        form.onClick(name, [name] { ++seen.clicks[name]; });
    form.onDragDrop("Image2", [](forms::Control& source) { seen.drops.push_back(source.name()); });
}

}  // namespace

// Qt Test runs each private slot as a test, except init() and the _data slots, which supply rows
// to the test of the same name. Each test builds its own TestProgram, so only `seen` is shared
// between them.
class QtInputTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row; without it, counts would carry over
    // from one to the next.
    void init() { seen = {}; }

    void clicksRunTheHandlerOfWhatIsUnderThePointer()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        clickAt(window, centreOf(test.widget("Test1", "Command1")));
        clickAt(window, centreOf(test.widget("Test1", "Label1")));
        QCOMPARE(seen.clicks["Command1"], 1);
        // The hidden label lies above Label1 and takes nothing.
        QCOMPARE(seen.clicks["Label1"], 1);
        QCOMPARE(seen.clicks["Label2"], 0);
    }

    void hiddenButtonTakesNoClick()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& hidden = test.widget("Test1", "Command3");
        QVERIFY(!hidden.isVisible());
        // The click goes to the window at the hidden button's place, so the host has to decide
        // what lies there, as with a real pointer.
        clickAt(test.window("Test1"), centreOf(hidden));
        QCOMPARE(seen.clicks["Command3"], 0);
    }

    void pressAndReleaseOnDifferentControlsIsNoClick()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        pressAt(window, centreOf(test.widget("Test1", "Label1")));
        // (250, 180) is bare form: the hidden Command3 spans y 150 to 179, and no shown control
        // reaches this point.
        moveHeldTo(window, QPoint(250, 180));
        releaseAt(window, QPoint(250, 180));
        QCOMPARE(seen.clicks["Label1"], 0);
    }

    // The tab indexes are 0 for the hidden Command3, 1 for Command2 and 5 for Command1. Focus
    // therefore starts on Command2 and Tab goes to Command1, the reverse of their order in the
    // list.
    void focusStartsOnTheLowestShownTabIndexAndTabFollowsTheOrder()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        QCOMPARE(window.focusWidget(), &test.widget("Test1", "Command2"));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), &test.widget("Test1", "Command1"));
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Qt gives the keypad's Enter a key code of its own, apart from Return, so it needs its
        // own row.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestProgram test({{&kForm, wire}}, "Test1");
        // Nothing sets the focus first: the key must reach Command2 because the focus starts
        // there.
        QTest::keyClick(test.window("Test1").windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seen.clicks["Command2"], 1);
        QCOMPARE(seen.clicks["Command1"], 0);
    }

    // In a Qt dialog a default button answers Enter even when the focus is elsewhere, and an
    // autoDefault one becomes the default on gaining the focus. Both must be off so that Enter
    // presses only the focused button.
    void noButtonIsADefaultButton()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            auto* button = qobject_cast<QPushButton*>(&test.widget("Test1", name));
            QVERIFY(button);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void dragFromOnePictureOntoAnotherDeliversTheDrop()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        QWidget& source = test.widget("Test1", "Image1");
        QPoint grab = centreOf(source) + QPoint(5, 3);  // not the centre: the grab offset must hold
        pressAt(window, grab);
        // The outline appears with the press itself, before any move, exactly over the source.
        QCOMPARE(test.host.dragOutline("Test1"), source.geometry());

        moveHeldTo(window, grab + QPoint(40, 70));
        // Image1 starts at (10, 50), so a move by (40, 70) puts the outline at (50, 120) with its
        // size unchanged.
        QCOMPARE(test.host.dragOutline("Test1"), source.geometry().translated(40, 70));
        QPoint target = centreOf(test.widget("Test1", "Image2"));
        moveHeldTo(window, target);
        // The pointer keeps its place inside the outline: the corner is the pointer's position
        // less the offset at which the picture was grabbed.
        QCOMPARE(test.host.dragOutline("Test1").topLeft(), target - (grab - source.pos()));

        releaseAt(window, target);
        // Comparing the whole list also proves that the drop came once, and not during the moves.
        QCOMPARE(seen.drops, std::vector<std::string>{"Image1"});
        QVERIFY(test.host.dragOutline("Test1").isNull());
        // The source never moves.
        QCOMPARE(source.pos(), QPoint(10, 50));
        QVERIFY(source.isVisible());
    }

    void dragOutlineIsDrawnAboveTheControls()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        QImage before = test.host.grab("Test1");
        QPoint grab = centreOf(test.widget("Test1", "Image1"));
        pressAt(window, grab);
        // Over the button: the outline must show above a windowed control too.
        QPoint over = centreOf(test.widget("Test1", "Command1"));
        moveHeldTo(window, over);
        QImage during = test.host.grab("Test1");
        QRect outline = test.host.dragOutline("Test1");
        int changed = 0;
        // QRect::right() is left + width - 1, so <= visits each pixel of the top edge once.
        for (int x = outline.left(); x <= outline.right(); ++x)
            if (during.pixel(x, outline.top()) != before.pixel(x, outline.top())) ++changed;
        // For an outline 59 pixels wide, 59 / 4 is 14, so at least 15 pixels must differ. The
        // margin allows for gaps in the line and for pixels that already had its colour.
        QVERIFY2(changed > outline.width() / 4, "the outline's top edge is not drawn");
        // Back where it started, away from the button's hover look: nothing of it is left.
        moveHeldTo(window, grab);
        // Image1 has no drop handler, so this release ends the drag without a drop.
        releaseAt(window, grab);
        QCOMPARE(test.host.grab("Test1"), before);
    }

    void releaseElsewhereDoesNothing_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("empty place") << QPoint(250, 120);
        QTest::newRow("picture without a drop") << QPoint(260, 30);
        // Inside Command1, which spans (100, 100) to (189, 129): a release there after a press on
        // Image1 must not count as a click.
        QTest::newRow("button") << QPoint(140, 115);
        // The client area is 300 by 200, so this point is past both edges.
        QTest::newRow("outside the window") << QPoint(400, 300);
    }

    void releaseElsewhereDoesNothing()
    {
        QFETCH(QPoint, where);
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        QPoint grab = centreOf(test.widget("Test1", "Image1"));
        pressAt(window, grab);
        moveHeldTo(window, where);
        releaseAt(window, where);
        QVERIFY(seen.drops.empty());
        // An empty map passes at once; otherwise only Command1's count has to be zero.
        QVERIFY(seen.clicks.empty() || seen.clicks["Command1"] == 0);
        QVERIFY(test.host.dragOutline("Test1").isNull());
        QVERIFY(test.widget("Test1", "Image1").isVisible());
    }

    void hiddenPictureCannotBeDragged()
    {
        TestProgram test({{&kForm, wire}}, "Test1");
        QWidget& window = test.window("Test1");
        QPoint grab = centreOf(test.widget("Test1", "Image1"));
        // Hidden through the core's form, not the widget; the next check shows that the host
        // followed.
        test.program.findForm("Test1")->image("Image1").setVisible(false);
        QVERIFY(!test.widget("Test1", "Image1").isVisible());
        pressAt(window, grab);
        QVERIFY(test.host.dragOutline("Test1").isNull());
        // Image2 does accept drops, so finishing the gesture there shows that the press started no
        // drag at all.
        QPoint target = centreOf(test.widget("Test1", "Image2"));
        moveHeldTo(window, target);
        releaseAt(window, target);
        QVERIFY(seen.drops.empty());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(QtInputTest)
#include "qt_input_test.moc"
