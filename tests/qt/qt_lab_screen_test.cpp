// The real lab screen in the Qt host, played with the mouse: an animal dragged into the
// barrel leaves the row with its name, a release anywhere else changes nothing, and
// "Мутировать" paints the mutant into the result view.

#include "game_play.h"
#include "image_compare.h"

#include <QImage>

#include <cstdlib>

namespace {

// The lab's background: the system colour of an active window's border.
const QColor kBackground = QColor(212, 208, 200);


bool allOneColour(const QImage& image, const QColor& colour)
{
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            if (image.pixelColor(col, row) != colour) return false;
    return true;
}

// What a widget shows, cut from the window's own drawing; `inset` leaves out a border.
QImage drawnIn(GameProgram& game, std::string_view control, int inset = 0)
{
    QWidget& w = game.widget("Form2", control);
    QRect area(w.mapTo(&game.window("Form2"), QPoint(0, 0)), w.size());
    return game.host.grab("Form2").copy(area.adjusted(inset, inset, -inset, -inset));
}

constexpr std::string_view kAnimalPictures[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};
constexpr std::string_view kNameLabels[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};

}  // namespace

class QtLabScreenTest : public QObject {
    Q_OBJECT

private slots:
    void turtleDraggedIntoTheBarrelLeavesTheRowWithItsName()
    {
        GameProgram game;
        game.openFromMenu("Command1");
        forms::Form& lab = game.form("Form2");
        QVERIFY(game.window("Form2").isVisible());
        QImage turtleBefore = drawnIn(game, "Image1");
        QVERIFY(!allOneColour(turtleBefore, kBackground));

        game.drag("Form2", "Image1", "Image6");

        QVERIFY(!lab.image("Image1").visible());
        QVERIFY(!lab.label("Label2").visible());
        QVERIFY(game.widget("Form2", "Image1").isHidden());
        QVERIFY(game.widget("Form2", "Label2").isHidden());
        // Gone from the screen, not only from the widget tree.
        QVERIFY(allOneColour(drawnIn(game, "Image1"), kBackground));
        for (size_t i = 1; i < std::size(kAnimalPictures); ++i) {
            QVERIFY(lab.image(kAnimalPictures[i]).visible());
            QVERIFY(!game.widget("Form2", kNameLabels[i]).isHidden());
        }
        QVERIFY(game.host.dragOutline("Form2").isNull());
        QVERIFY(game.messages.empty());
    }

    void releaseAnywhereButTheBarrelChangesNothing_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QPoint>("offWindow");
        QTest::newRow("result view") << "Image7" << QPoint();
        QTest::newRow("Мутировать") << "Command2" << QPoint();
        QTest::newRow("instruction") << "Label1" << QPoint();
        QTest::newRow("another animal") << "Image3" << QPoint();
        QTest::newRow("outside the window") << QString() << QPoint(600, 500);
    }

    void releaseAnywhereButTheBarrelChangesNothing()
    {
        QFETCH(QString, over);
        QFETCH(QPoint, offWindow);
        GameProgram game;
        game.openFromMenu("Command1");
        forms::Form& lab = game.form("Form2");
        QByteArray name = over.toUtf8();
        QPoint to = over.isEmpty() ? offWindow : centreOf(game.widget("Form2", name.toStdString()));

        game.drag("Form2", "Image2", to);

        for (size_t i = 0; i < std::size(kAnimalPictures); ++i) {
            QVERIFY(lab.image(kAnimalPictures[i]).visible());
            QVERIFY(lab.label(kNameLabels[i]).visible());
        }
        // The drag began on the elephant: a release over the button is no click on it, and
        // "Мутировать" would have asked for an animal.
        QVERIFY(game.messages.empty());
        QVERIFY(lab.image("Image7").picture().empty());
        QCOMPARE(game.widget("Form2", "Image2").pos(), QPoint(120, 40));
        QVERIFY(game.host.dragOutline("Form2").isNull());
    }

    void mutatingTheTurtlePaintsTheNinjaTurtle()
    {
        GameProgram game;
        game.openFromMenu("Command1");
        forms::Form& lab = game.form("Form2");
        // The result view starts as an empty box inside its border.
        QVERIFY(allOneColour(drawnIn(game, "Image7", 1), kBackground));

        game.drag("Form2", "Image1", "Image6");
        game.click("Form2", "Command2");

        QVERIFY(game.messages.empty());
        QVERIFY(lab.image("Image7").visible());
        QCOMPARE(lab.image("Image7").picture(), *lab.designedPicture("Image22"));
        QCOMPARE(caption(lab, "Label9"), std::string("Черепашка-ниндзя"));
        QCOMPARE(caption(lab, "Label10"), std::string("Теперь на свете есть пятая черепашка-ниндзя."));

        // Drawn from the view source made at the box's size, pixel for pixel under the border;
        // compared with another mutant's to show the comparison tells pictures apart.
        QImage shown = drawnIn(game, "Image7", 1);
        QCOMPARE(shown.size(), QSize(207, 215));
        auto underTheBorder = [&](const char* resource) {
            QImage view{QString::fromLatin1(resource)};
            return view.size() == QSize(209, 217) ? view.copy(1, 1, 207, 215) : QImage();
        };
        QImage ninjaView = underTheBorder(":/lab/ninja-turtle@209x217.jpg");
        QVERIFY(!ninjaView.isNull());
        double ninja = meanDifference(shown, ninjaView);
        double other = meanDifference(shown, underTheBorder(":/lab/mu-mu@209x217.jpg"));
        qInfo("result view against the ninja turtle: %.1f, against Му-му: %.1f", ninja, other);
        QVERIFY2(ninja < 0.5, qPrintable(QString::number(ninja)));
        QVERIFY2(other > 4.0, qPrintable(QString::number(other)));
    }
};

QTEST_MAIN(QtLabScreenTest)
#include "qt_lab_screen_test.moc"
