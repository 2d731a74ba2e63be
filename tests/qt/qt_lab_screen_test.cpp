// The real lab screen in the Qt host, played with the mouse: an animal dragged into the
// barrel leaves the row with its name, a release anywhere else changes nothing, and
// "Мутировать" paints the mutant into the result view.

#include "game_play.h"
#include "image_compare.h"

#include "app/main_menu.h"
#include "hosts/qt/pictures.h"
#include "lab/animals.h"
#include "lab/mutations.h"
#include "lab/roles.h"

#include <QImage>

#include <cstdlib>
#include <span>

namespace {

// The lab's background: the system colour of an active window's border.
const QColor kBackground = QColor(212, 208, 200);

using namespace lab;
constexpr std::string_view kLab = roles::kForm;
const Animal& kTurtle = kAnimals[0];
const Animal& kElephant = kAnimals[1];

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
    QWidget& w = game.widget(kLab, control);
    QRect area(w.mapTo(&game.window(kLab), QPoint(0, 0)), w.size());
    return game.host.grab(kLab).copy(area.adjusted(inset, inset, -inset, -inset));
}


}  // namespace

class QtLabScreenTest : public QObject {
    Q_OBJECT

private slots:
    void turtleDraggedIntoTheBarrelLeavesTheRowWithItsName()
    {
        GameProgram game;
        game.openFromMenu(app::menu::kLabButton);
        forms::Form& lab = game.form(kLab);
        QVERIFY(game.window(kLab).isVisible());
        QImage turtleBefore = drawnIn(game, kTurtle.picture);
        QVERIFY(!allOneColour(turtleBefore, kBackground));

        game.drag(kLab, kTurtle.picture, roles::kContainer);

        QVERIFY(!lab.image(kTurtle.picture).visible());
        QVERIFY(!lab.label(kTurtle.nameLabel).visible());
        QVERIFY(game.widget(kLab, kTurtle.picture).isHidden());
        QVERIFY(game.widget(kLab, kTurtle.nameLabel).isHidden());
        // Gone from the screen, not only from the widget tree.
        QVERIFY(allOneColour(drawnIn(game, kTurtle.picture), kBackground));
        for (const Animal& other : std::span(kAnimals).subspan(1)) {
            QVERIFY(lab.image(other.picture).visible());
            QVERIFY(!game.widget(kLab, other.nameLabel).isHidden());
        }
        QVERIFY(game.host.dragOutline(kLab).isNull());
        QVERIFY(game.messages.empty());
    }

    void releaseAnywhereButTheBarrelChangesNothing_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QPoint>("offWindow");
        auto name = [](std::string_view control) { return forms::qt::toQString(control); };
        QTest::newRow("result view") << name(roles::kResult) << QPoint();
        QTest::newRow("Мутировать") << name(roles::kMutateButton) << QPoint();
        QTest::newRow("instruction") << "Label1" << QPoint();
        QTest::newRow("another animal") << name(kAnimals[2].picture) << QPoint();
        QTest::newRow("outside the window") << QString() << QPoint(600, 500);
    }

    void releaseAnywhereButTheBarrelChangesNothing()
    {
        QFETCH(QString, over);
        QFETCH(QPoint, offWindow);
        GameProgram game;
        game.openFromMenu(app::menu::kLabButton);
        forms::Form& lab = game.form(kLab);
        QByteArray name = over.toUtf8();
        QPoint to = over.isEmpty() ? offWindow : centreOf(game.widget(kLab, name.toStdString()));
        QPoint elephantAt = game.widget(kLab, kElephant.picture).pos();

        game.drag(kLab, kElephant.picture, to);

        for (const Animal& animal : kAnimals) {
            QVERIFY(lab.image(animal.picture).visible());
            QVERIFY(lab.label(animal.nameLabel).visible());
        }
        // The drag began on the elephant: a release over the button is no click on it, and
        // "Мутировать" would have asked for an animal.
        QVERIFY(game.messages.empty());
        QVERIFY(lab.image(roles::kResult).picture().empty());
        QCOMPARE(game.widget(kLab, kElephant.picture).pos(), elephantAt);
        QVERIFY(game.host.dragOutline(kLab).isNull());
    }

    void mutatingTheTurtlePaintsTheNinjaTurtle()
    {
        GameProgram game;
        game.openFromMenu(app::menu::kLabButton);
        forms::Form& lab = game.form(kLab);
        // The result view starts as an empty box inside its border.
        QVERIFY(allOneColour(drawnIn(game, roles::kResult, 1), kBackground));

        game.drag(kLab, kTurtle.picture, roles::kContainer);
        game.click(kLab, roles::kMutateButton);

        const Mutation& ninja = *mutationOf(animals(1));
        QVERIFY(game.messages.empty());
        QVERIFY(lab.image(roles::kResult).visible());
        QCOMPARE(lab.image(roles::kResult).picture(), *lab.designedPicture(ninja.picture));
        QCOMPARE(caption(lab, roles::kMutantName), std::string(ninja.name));
        QCOMPARE(caption(lab, roles::kMutantDescription), std::string(ninja.description));

        // Drawn from the view source made at the box's size, pixel for pixel under the border;
        // compared with another mutant's to show the comparison tells pictures apart.
        QImage shown = drawnIn(game, roles::kResult, 1);
        QCOMPARE(shown.size(), QSize(207, 215));
        auto underTheBorder = [&](const Mutation& mutant) {
            QImage view{forms::qt::viewSourcePath(*lab.designedPicture(mutant.picture), QSize(209, 217), false)};
            return view.size() == QSize(209, 217) ? view.copy(1, 1, 207, 215) : QImage();
        };
        QImage ninjaView = underTheBorder(ninja);
        QVERIFY(!ninjaView.isNull());
        double same = meanDifference(shown, ninjaView);
        double other = meanDifference(shown, underTheBorder(*mutationOf(animals(4, 5))));
        qInfo("result view against the turtle's mutant: %.1f, against the cow and hedgehog's: %.1f", same, other);
        QVERIFY2(same < 0.5, qPrintable(QString::number(same)));
        QVERIFY2(other > 4.0, qPrintable(QString::number(other)));
    }
};

QTEST_MAIN(QtLabScreenTest)
#include "qt_lab_screen_test.moc"
