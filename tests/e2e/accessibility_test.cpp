// What a screen reader learns of the game's three screens: every control has a role and a
// name, reachable from its window, and the names follow what the controls show as play goes on.

#include "app/desktop.h"
#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "forms_runtime/program.h"
#include "forms_runtime/qt/application.h"
#include "forms_runtime/qt/conversions.h"
#include "forms_runtime/qt/qt_host.h"

#include <QAccessible>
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

struct ExpectedRole {
    ControlKind kind;
    QAccessible::Role role;
};

constexpr ExpectedRole kRoles[] = {
    {ControlKind::CommandButton, QAccessible::Button},
    {ControlKind::Label, QAccessible::StaticText},
    {ControlKind::Frame, QAccessible::Grouping},
    {ControlKind::Image, QAccessible::Graphic},
    {ControlKind::Line, QAccessible::Graphic},
    {ControlKind::Shape, QAccessible::Graphic},
};

QAccessible::Role expectedRole(ControlKind kind)
{
    for (const ExpectedRole& row : kRoles)
        if (row.kind == kind) return row.role;
    qFatal("no role expected for %s", std::string(forms::kindName(kind)).c_str());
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

    void everyControlHasARoleAndANameAndIsReachable()
    {
        Game game;
        game.openEveryScreen();
        std::set<ControlKind> kindsSeen;
        for (const char* formName : {"Form1", "Form2", "Form3"}) {
            forms::Form& form = game.form(formName);
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.host.window(formName));
            QVERIFY(window);
            QCOMPARE(window->role(), QAccessible::Window);
            QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8(form.design().caption));
            for (const auto& control : form.controls()) {
                if (control->kind() == ControlKind::Timer) continue;
                const std::string where = std::string(formName) + "." + control->name();
                QAccessibleInterface* iface = game.accessible(formName, control->name());
                QVERIFY2(iface, where.c_str());
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), where.c_str());
                QVERIFY2(iface->role() == expectedRole(control->kind()),
                         (where + ": role " + std::to_string(iface->role())).c_str());
                // A screen reader walks down from the window: through the frame, for its controls.
                QAccessibleInterface* parent = control->container()
                                                   ? game.accessible(formName, control->container()->name())
                                                   : window;
                QVERIFY2(parent && parent->indexOfChild(iface) >= 0, (where + " is not a child of its parent").c_str());
                QVERIFY2(iface->parent() && iface->parent()->object() == parent->object(), where.c_str());
                kindsSeen.insert(control->kind());
            }
        }
        QCOMPARE(kindsSeen.size(), std::size(kRoles));
    }

    void namesReadWhatTheControlsShow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << "Form1" << "Command1" << "Создание МУТАНТА";
        QTest::newRow("label") << "Form1" << "Label4" << "ВЕРСИЯ 1.1";
        QTest::newRow("frame") << "Form3" << "Frame1" << "Боеприпасы";
        QTest::newRow("label in a frame") << "Form3" << "Label6" << "Камень: Урон 40, Очки 6";
        QTest::newRow("picture") << "Form2" << "Image1" << "turtle";
        QTest::newRow("picture of two words") << "Form3" << "Image7" << "catapult empty";
        QTest::newRow("picture control without a picture") << "Form2" << "Image7" << "Image7";
        QTest::newRow("label with no text") << "Form3" << "Label14" << "Label14";
        QTest::newRow("empty label in a frame") << "Form2" << "Label9" << "Label9";
        QTest::newRow("line") << "Form3" << "Line1" << "Line1";
        QTest::newRow("shape") << "Form2" << "Shape1" << "Shape1";
    }

    void namesReadWhatTheControlsShow()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Game game;
        game.openEveryScreen();
        QCOMPARE(game.nameOf(form.toStdString(), control.toStdString()), name);
    }

    void countersAreReadAsTheyStandNow()
    {
        using namespace battle;
        Game game;
        game.click(app::kFirstScreen, app::menu::kBattleButton);
        const std::string_view counters[] = {kStone.count, roles::kMovePoints, kAmmunition[1].count};
        auto caption = [&](std::string_view label) {
            return forms::qt::toQString(game.form(roles::kForm).label(label).caption());
        };
        std::vector<QString> before;
        for (std::string_view label : counters) {
            QCOMPARE(game.nameOf(roles::kForm, label), caption(label));
            before.push_back(caption(label));
        }

        game.drag(roles::kForm, kStone.icon, roles::kEmptyCatapult);

        // The stone's count and the move points have changed, the tomatoes' count has not; the
        // names follow the captions as they stand now.
        for (std::string_view label : counters) QCOMPARE(game.nameOf(roles::kForm, label), caption(label));
        QVERIFY(caption(kStone.count) != before[0]);
        QVERIFY(caption(roles::kMovePoints) != before[1]);
        QCOMPARE(caption(kAmmunition[1].count), before[2]);
    }

    void theResultViewIsNamedByTheMutantShown()
    {
        Game game;
        game.click("Form1", "Command1");
        game.drag("Form2", "Image1", "Image6");
        game.click("Form2", "Command2");

        QCOMPARE(game.nameOf("Form2", "Image7"), QStringLiteral("ninja turtle"));
        QCOMPARE(game.nameOf("Form2", "Label9"), QStringLiteral("Черепашка-ниндзя"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
