// What a screen reader learns of the game's three screens: every control has a role and a
// name, reachable from its window, and the names follow what the controls show as play goes on.

#include "app/desktop.h"
#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "forms_runtime/program.h"
#include "hosts/qt/application.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/qt_host.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using forms::ControlKind;

// A name a designer gave, not one a player could understand.
const QRegularExpression kDesignerName(QStringLiteral("^(Image|Label|Line|Shape|Command|Frame|Timer)[0-9]+"));

// What a screen reader should take each control for: a picture the player drags, or a label
// that can be clicked, is pressed like a button (Space or Enter does something to it); any
// other picture is a graphic.
QAccessible::Role expectedRole(const forms::Control& control)
{
    switch (control.kind()) {
    case ControlKind::CommandButton: return QAccessible::Button;
    case ControlKind::Frame: return QAccessible::Grouping;
    case ControlKind::Label: return control.clickHandler() ? QAccessible::Button : QAccessible::StaticText;
    case ControlKind::Image: return control.design().dragMode == 1 ? QAccessible::Button : QAccessible::Graphic;
    default: return QAccessible::Graphic;
    }
}

// The real game in the Qt host, its screens opened by its own buttons.
struct Game {
    Game()
    {
        host.attach(program);
        host.setMessageWatcher([](QMessageBox& box) { box.accept(); });
        app::registerScreens(program);
        program.start(app::kFirstScreen);
        QApplication::processEvents();
    }

    forms::Form& form(std::string_view name)
    {
        forms::Form* f = program.findForm(name);
        if (!f) qFatal("form %.*s not created", int(name.size()), name.data());
        return *f;
    }

    void click(std::string_view formName, std::string_view control) { program.click(form(formName).control(control)); }

    // A drag by the core's own pointer, from the centre of one control to that of another.
    void drag(std::string_view formName, std::string_view source, std::string_view target)
    {
        forms::Form& f = form(formName);
        forms::Rect from = f.control(source).formRect(), to = f.control(target).formRect();
        program.press(f, from.left + from.width / 2, from.top + from.height / 2);
        program.move(f, to.left + to.width / 2, to.top + to.height / 2);
        program.release(f, to.left + to.width / 2, to.top + to.height / 2);
        QApplication::processEvents();
    }

    // Creates all three screens, ending on the main menu.
    void openEveryScreen()
    {
        click("Form1", "Command1");
        click("Form2", "Command4");
        click("Form1", "Command3");
        click("Form3", "Command6");
        QApplication::processEvents();
    }

    QAccessibleInterface* accessible(std::string_view formName, std::string_view control)
    {
        QWidget* widget = host.widget(formName, control);
        if (!widget) qFatal("no widget for %.*s", int(control.size()), control.data());
        return QAccessible::queryAccessibleInterface(widget);
    }

    QString nameOf(std::string_view formName, std::string_view control)
    {
        QAccessibleInterface* iface = accessible(formName, control);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    forms::qt::QtHost host;
    forms::Program program{host, app::kMessageCaption};
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::qt::setUpApplication(*qApp, app::kDesktopApplication); }

    // Each control is read by the name and role the core gives it; decoration (an empty name)
    // is not in the tree at all, and everything else is reachable from its window.
    void everyControlIsReadAsTheCoreNamesIt()
    {
        Game game;
        game.openEveryScreen();
        std::set<ControlKind> spokenKinds, passedOverKinds;
        for (const char* formName : {"Form1", "Form2", "Form3"}) {
            forms::Form& form = game.form(formName);
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.host.window(formName));
            QVERIFY(window);
            QCOMPARE(window->role(), QAccessible::Window);
            QVERIFY(!form.accessibleName().empty());
            QCOMPARE(window->text(QAccessible::Name), forms::qt::toQString(form.accessibleName()));
            for (const auto& control : form.controls()) {
                if (control->kind() == ControlKind::Timer) continue;
                const std::string where = std::string(formName) + "." + control->name();
                QAccessibleInterface* iface = game.accessible(formName, control->name());
                QVERIFY2(iface, where.c_str());
                QAccessibleInterface* parent = control->container()
                                                   ? game.accessible(formName, control->container()->name())
                                                   : window;
                const QString name = iface->text(QAccessible::Name);
                QCOMPARE(name, forms::qt::toQString(control->accessibleName()));
                if (name.isEmpty()) {
                    QVERIFY2(parent->indexOfChild(iface) < 0, (where + " is decoration in the tree").c_str());
                    passedOverKinds.insert(control->kind());
                    continue;
                }
                QVERIFY2(!kDesignerName.match(name).hasMatch(), (where + " is read as " + name.toStdString()).c_str());
                QVERIFY2(iface->role() == expectedRole(*control),
                         (where + ": role " + std::to_string(iface->role())).c_str());
                // A screen reader walks down from the window: through the frame, for its controls.
                QVERIFY2(parent->indexOfChild(iface) >= 0, (where + " is not a child of its parent").c_str());
                QCOMPARE(parent->child(parent->indexOfChild(iface))->object(), iface->object());
                spokenKinds.insert(control->kind());
            }
            // Nothing else in the window is a bare filler: the drawn marks are left out too.
            for (int i = 0; i < window->childCount(); ++i)
                QVERIFY2(!window->child(i)->text(QAccessible::Name).isEmpty(),
                         (std::string(formName) + ": a child with no name").c_str());
        }
        // The game has both: buttons, labels, frames and pictures said, lines and a shape passed over.
        for (ControlKind kind : {ControlKind::CommandButton, ControlKind::Label, ControlKind::Frame, ControlKind::Image})
            QVERIFY(spokenKinds.count(kind));
        for (ControlKind kind : {ControlKind::Line, ControlKind::Shape}) QVERIFY(passedOverKinds.count(kind));
    }

    void namesTheGameGives_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("button") << "Form1" << "Command1" << "Создание МУТАНТА" << int(QAccessible::Button);
        QTest::newRow("label") << "Form1" << "Label4" << "ВЕРСИЯ 1.1" << int(QAccessible::StaticText);
        QTest::newRow("frame") << "Form3" << "Frame1" << "Боеприпасы" << int(QAccessible::Grouping);
        QTest::newRow("animal by its caption") << "Form2" << "Image1" << "Черепаха" << int(QAccessible::Button);
        QTest::newRow("barrel") << "Form2" << "Image6" << "Бочка TOXIC" << int(QAccessible::Graphic);
        QTest::newRow("the lab's exit, a label") << "Form2" << "Label7" << "Выход" << int(QAccessible::Button);
        QTest::newRow("ammunition by kind and count")
            << "Form3" << forms::qt::toQString(battle::kStone.icon) << "Камень, 20" << int(QAccessible::Button);
        QTest::newRow("empty catapult") << "Form3" << forms::qt::toQString(battle::roles::kEmptyCatapult)
                                        << "Катапульта пуста" << int(QAccessible::Graphic);
        QTest::newRow("counter") << "Form3" << "Label13" << "Очки хода: 10" << int(QAccessible::StaticText);
        QTest::newRow("player's life") << "Form3" << "Label2" << "Твоя жизнь: 500" << int(QAccessible::StaticText);
    }

    void namesTheGameGives()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        Game game;
        game.openEveryScreen();
        QCOMPARE(game.nameOf(form.toStdString(), control.toStdString()), name);
        QCOMPARE(int(game.accessible(form.toStdString(), control.toStdString())->role()), role);
    }

    // The names follow the play. (That each change is told to the screen reader is seen on the
    // accessibility bus, in the session test: this platform has no bridge to send events to.)
    void countersAreReadAsTheyStandNow()
    {
        using namespace battle;
        Game game;
        game.click(app::kFirstScreen, app::menu::kBattleButton);
        forms::Form& form = game.form(roles::kForm);
        const std::string_view counters[] = {kStone.count, roles::kMovePoints, kAmmunition[1].count};
        std::vector<QString> before;
        for (std::string_view label : counters) before.push_back(game.nameOf(roles::kForm, label));

        game.drag(roles::kForm, kStone.icon, roles::kEmptyCatapult);

        // The stone's count and the move points have changed, the tomatoes' count has not.
        for (std::string_view label : counters)
            QCOMPARE(game.nameOf(roles::kForm, label), forms::qt::toQString(form.control(label).accessibleName()));
        QVERIFY(game.nameOf(roles::kForm, kStone.count) != before[0]);
        QVERIFY(game.nameOf(roles::kForm, roles::kMovePoints) != before[1]);
        QCOMPARE(game.nameOf(roles::kForm, kAmmunition[1].count), before[2]);
    }

    // The mutant's name label is empty, so passed over, until a mutant is made: then it enters
    // the tree, and the result view is named by the mutant.
    void theResultViewIsNamedByTheMutantShown()
    {
        Game game;
        game.click("Form1", "Command1");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.host.window("Form2"));
        QAccessibleInterface* nameLabel = game.accessible("Form2", "Label9");
        QCOMPARE(nameLabel->text(QAccessible::Name), QString());
        QVERIFY(window->indexOfChild(nameLabel) < 0 &&
                game.accessible("Form2", "Frame1")->indexOfChild(nameLabel) < 0);

        game.drag("Form2", "Image1", "Image6");
        game.click("Form2", "Command2");

        QCOMPARE(game.nameOf("Form2", "Image7"), QStringLiteral("Черепашка-ниндзя"));
        QCOMPARE(nameLabel->text(QAccessible::Name), QStringLiteral("Черепашка-ниндзя"));
        QAccessibleInterface* frame = nameLabel->parent();
        QVERIFY(frame && frame->indexOfChild(nameLabel) >= 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
