// What the Qt host draws: window sizes and kinds, fonts, the stacking of controls, hidden
// controls, lines, shapes and pictures.

#include "test_program.h"

#include "app/main_menu_screen.h"
#include "hosts/qt/fonts.h"
#include "hosts/qt/pictures.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::rgb;

constexpr forms::Color kBlue = rgb(0, 0, 255), kYellow = rgb(255, 255, 0), kRed = rgb(255, 0, 0),
                       kGreen = rgb(0, 160, 0), kPurple = rgb(128, 0, 128), kWhite = rgb(255, 255, 255);

// Places chosen so that each check below looks at a pixel only one control can explain.
constexpr ControlDesign kControls[] = {
    {.name = "Line2", .kind = ControlKind::Line, .x1 = 0, .y1 = 0, .x2 = px(300), .y2 = 0, .borderWidth = 8,
     .borderColor = kBlue},
    // Listed first and opaque: lies above Label2 where they overlap.
    {.name = "Label1", .kind = ControlKind::Label, .left = px(20), .top = px(20), .width = px(40), .height = px(40),
     .backColor = kBlue},
    {.name = "Label2", .kind = ControlKind::Label, .left = px(40), .top = px(40), .width = px(40), .height = px(40),
     .backColor = kYellow},
    {.name = "Label3", .kind = ControlKind::Label, .left = px(100), .top = px(20), .width = px(40), .height = px(40),
     .visible = false, .backColor = kRed},
    // Listed below a label, drawn above it: buttons lie above every windowless control.
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "OK", .left = px(100), .top = px(100),
     .width = px(60), .height = px(30)},
    {.name = "Label4", .kind = ControlKind::Label, .left = px(90), .top = px(90), .width = px(80), .height = px(50),
     .backColor = kGreen},
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Рамка", .left = px(180), .top = px(20),
     .width = px(100), .height = px(80)},
    {.name = "Label5", .kind = ControlKind::Label, .left = px(20), .top = px(30), .width = px(40), .height = px(30),
     .container = "Frame1", .backColor = kRed},
    // On the form, under the frame: covered by it.
    {.name = "Label6", .kind = ControlKind::Label, .left = px(250), .top = px(20), .width = px(20),
     .height = px(20), .backColor = kRed},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = px(20), .top = px(150), .width = px(80), .height = px(40),
     .borderWidth = 3, .borderColor = kRed, .shape = forms::ShapeKind::Oval, .fillColor = kPurple, .filled = true},
    // A picture at its natural size in a larger box, and the same stretched to fill its box.
    {.name = "Image1", .kind = ControlKind::Image, .left = px(180), .top = px(110), .width = px(80),
     .height = px(60), .picture = "lab/hedgehog.jpg"},
    {.name = "Image2", .kind = ControlKind::Image, .left = px(120), .top = px(150), .width = px(50),
     .height = px(45), .border = true, .picture = "lab/hedgehog.jpg", .stretch = true},
};

constexpr forms::FormDesign kForm = {.name = "Test1", .caption = "Проба", .clientWidth = px(300),
                                     .clientHeight = px(200), .left = px(40), .top = px(30), .bordered = false,
                                     .showInTaskbar = false, .hasIcon = false, .backColor = kWhite,
                                     .controls = kControls};

QColor colour(forms::Color c) { return QColor(c.r, c.g, c.b); }
QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

class QtDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void mainMenuHasItsDesignedWindow()
    {
        TestProgram test({app::mainMenuScreen()}, "Form1");
        QWidget& window = test.window("Form1");
        QCOMPARE(window.size(), QSize(391, 300));
        QCOMPARE(test.host.grab("Form1").size(), QSize(391, 300));
        QCOMPARE(window.windowTitle(), QStringLiteral("Зоргалы"));
        QCOMPARE(window.geometry().topLeft(), QPoint(127, 71));
        // An ordinary resizable frame with a taskbar button and the application's icon.
        QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.minimumSize() != window.maximumSize());
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // The icon's file comes from the resources linked into the program.
        QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
    }

    void enlargingTheMainMenuKeepsItsControlsInPlace()
    {
        TestProgram test({app::mainMenuScreen()}, "Form1");
        QWidget& button = test.widget("Form1", "Command3");
        QRect before = button.geometry();
        test.window("Form1").resize(800, 600);
        QApplication::processEvents();
        QCOMPARE(button.geometry(), before);
        QCOMPARE(before, QRect(192, 168, 161, 33));
    }

    void borderlessFormHasNoFrameNoTaskbarButtonAndNoIcon()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QWidget& window = test.window("Test1");
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.windowType(), Qt::Tool);
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.geometry().topLeft(), QPoint(40, 30));
        QVERIFY(window.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());
        QCOMPARE(window.windowIcon().pixmap(16).toImage().pixelColor(8, 8).alpha(), 0);
    }

    void fontsAreSetInPixelsWithDebianFaces_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<float>("points");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixels");
        QTest::newRow("default") << QString() << 8.25f << "Liberation Sans" << 11;
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 9.75f << "Liberation Sans" << 13;
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << 19.5f << "Comfortaa" << 26;
        QTest::newRow("Times New Roman") << "Times New Roman" << 72.0f << "Liberation Serif" << 96;
    }

    void fontsAreSetInPixelsWithDebianFaces()
    {
        QFETCH(QString, designed);
        QFETCH(float, points);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        QByteArray family = designed.toUtf8();
        QFont font = forms::qt::toQFont({std::string_view(family.constData(), size_t(family.size())), points, true});
        QCOMPARE(font.pixelSize(), pixels);
        QFontInfo info(font);
        QCOMPARE(info.family(), face);
        QVERIFY(info.bold());
    }

    void windowedControlsLieAboveAndTheListOrderStacksTheRest()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QImage image = test.host.grab("Test1");
        QCOMPARE(pixel(image, 50, 50), colour(kBlue));    // Label1 over Label2
        QCOMPARE(pixel(image, 70, 70), colour(kYellow));  // Label2 alone
        QCOMPARE(pixel(image, 95, 95), colour(kGreen));   // Label4 around the button
        // The button covers Label4, though Label4 comes first in the list.
        QVERIFY(pixel(image, 130, 115) != colour(kGreen));
        QCOMPARE(pixel(image, 130, 115), test.widget("Test1", "Command1").grab().toImage().pixelColor(30, 15));
        // So does the frame, opaque over a label that lies on the form under it.
        QVERIFY(pixel(image, 260, 25) != colour(kRed));
        QVERIFY(pixel(image, 260, 35) != colour(kRed));
    }

    void hiddenControlsAreNotDrawn()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QImage image = test.host.grab("Test1");
        QCOMPARE(pixel(image, 120, 40), colour(kWhite));  // hidden Label3
        QCOMPARE(pixel(image, 220, 65), colour(kRed));    // Label5 inside Frame1

        // Hiding the frame hides what it holds; showing a label inside a hidden frame shows nothing.
        forms::Form& form = *test.program.findForm("Test1");
        form.frame("Frame1").setVisible(false);
        form.label("Label5").setVisible(true);
        image = test.host.grab("Test1");
        QCOMPARE(pixel(image, 220, 65), colour(kWhite));
        QVERIFY(!test.widget("Test1", "Label5").isVisible());

        form.label("Label3").setVisible(true);
        QCOMPARE(pixel(test.host.grab("Test1"), 120, 40), colour(kRed));
    }

    void frameShowsItsCaptionAndPlacesItsControlsInside()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        auto* frame = qobject_cast<QGroupBox*>(&test.widget("Test1", "Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Рамка"));
        QWidget& inside = test.widget("Test1", "Label5");
        QCOMPARE(inside.parentWidget(), frame);
        QCOMPARE(inside.mapTo(&test.window("Test1"), QPoint(0, 0)), QPoint(200, 50));
    }

    void wideLineIsCentredOnItsEnds()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QImage image = test.host.grab("Test1");
        // 8 pixels wide along y = 0: half of it lies above the window.
        for (int y = 0; y < 4; ++y) QCOMPARE(pixel(image, 150, y), colour(kBlue));
        QCOMPARE(pixel(image, 150, 6), colour(kWhite));
    }

    void ovalIsFilledInsideItsBorder()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QImage image = test.host.grab("Test1");
        QCOMPARE(pixel(image, 60, 170), colour(kPurple));  // the centre
        QCOMPARE(pixel(image, 60, 151), colour(kRed));     // the top of the border
        QCOMPARE(pixel(image, 21, 151), colour(kWhite));   // the box's corner lies outside the oval
    }

    void picturesAtNaturalSizeOrStretched()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        QImage image = test.host.grab("Test1");
        QImage hedgehog(QStringLiteral(":/lab/hedgehog.jpg"));
        QCOMPARE(hedgehog.size(), QSize(42, 29));
        // Natural size: the picture's own pixels at the corner, nothing beyond its size.
        QCOMPARE(pixel(image, 180, 110), hedgehog.pixelColor(0, 0));
        QCOMPARE(pixel(image, 180 + 50, 110 + 40), colour(kWhite));
        // Stretched: its border, then the picture up to the far corner of the box.
        QCOMPARE(pixel(image, 120, 150), QColor(Qt::black));
        QVERIFY(pixel(image, 168, 193) != colour(kWhite));
    }

    void changesReachOnlyTheirWidget()
    {
        TestProgram test({{&kForm, nullptr}}, "Test1");
        forms::Form& form = *test.program.findForm("Test1");
        form.image("Image1").move(px(10) + 7, px(120) + 8);  // rounded to the nearest pixel
        QCOMPARE(test.widget("Test1", "Image1").pos(), QPoint(10, 121));
        form.button("Command1").setCaption("Иначе");
        QCOMPARE(qobject_cast<QPushButton*>(&test.widget("Test1", "Command1"))->text(), QStringLiteral("Иначе"));
        form.image("Image2").setPicture({});
        QImage image = test.host.grab("Test1");
        QCOMPARE(pixel(image, 140, 170), colour(kWhite));  // no picture: only the border is left
        QCOMPARE(pixel(image, 120, 150), QColor(Qt::black));
    }

    void hiDpiScreensGetTheLargerPicture()
    {
        forms::Picture turtle{"lab/turtle.jpg"};
        QCOMPARE(forms::qt::hiDpiPath(turtle), QStringLiteral(":/lab/turtle@2x.jpg"));
        QPixmap normal = forms::qt::pixmapFor(turtle, 1.0);
        QPixmap large = forms::qt::pixmapFor(turtle, 2.0);
        QCOMPARE(normal.size(), QSize(59, 36));
        QCOMPARE(large.size(), QSize(118, 72));
        QCOMPARE(large.devicePixelRatio(), 2.0);
        QCOMPARE(large.deviceIndependentSize(), QSizeF(59, 36));
        QVERIFY(forms::qt::pixmapFor({"lab/no-such-picture.jpg"}, 1.0).isNull());
    }
};

QTEST_MAIN(QtDrawingTest)
#include "qt_drawing_test.moc"
