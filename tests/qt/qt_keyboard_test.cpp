// The keyboard in the real windows: keys go to the core, Qt's focus (and with it what a screen
// reader hears as focused) is where the core puts it, the focus ring marks it once a key has
// been pressed, a picture held by the keyboard shows where it would drop, and spoken news
// reaches the screen reader as a notification.

#include "game_play.h"

#include "app/main_menu.h"
#include "battle/ammunition.h"
#include "battle/roles.h"
#include "hosts/qt/announcer.h"
#include "hosts/qt/focus_ring.h"
#include "lab/animals.h"
#include "lab/roles.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

using battle::kStone;

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QApplication::processEvents();
}

// The widget Qt's focus is on, and the one of the control the core gave the focus to.
QWidget* qtFocus() { return QApplication::focusWidget(); }
QWidget* coreFocus(GameProgram& game, std::string_view formName)
{
    forms::Control* focused = game.form(formName).focus();
    return focused ? game.host.widget(formName, focused->name()) : game.host.window(formName);
}

QRect boxInWindow(GameProgram& game, std::string_view formName, std::string_view control)
{
    QWidget& widget = game.widget(formName, control);
    return QRect(widget.mapTo(&game.window(formName), QPoint(0, 0)), widget.size());
}

// Tabs on until the core's focus is on `control`; false if a whole round never reaches it.
bool tabTo(GameProgram& game, std::string_view formName, std::string_view control)
{
    QWidget& window = game.window(formName);
    for (size_t i = 0; i <= game.form(formName).controls().size(); ++i) {
        forms::Control* focused = game.form(formName).focus();
        if (focused && focused->name() == control) return true;
        press(window, Qt::Key_Tab);
    }
    return false;
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QColor c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(QColor a, QColor b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ring as drawn, measured on a row of device pixels through the middle of the marked box's
// left edge, from well outside it inwards: the width of its darkest band, and that band's
// contrast with the pixels on either side of the ring.
struct RingMeasure {
    int bandWidth = 0;
    double contrastOutside = 0, contrastInside = 0;
};

RingMeasure measureRing(const QImage& shot, QRect box, qreal ratio)
{
    const int y = int(std::lround((box.top() + box.height() / 2.0) * ratio));
    const int edge = int(std::lround(box.left() * ratio));
    const int reach = int(std::ceil((forms::qt::FocusRing::kReach + 2) * ratio));
    std::vector<QColor> row;
    for (int x = edge - reach; x < edge; ++x) row.push_back(shot.pixelColor(std::max(0, x), y));
    auto darkest = std::min_element(row.begin(), row.end(), [](QColor a, QColor b) { return luminance(a) < luminance(b); });
    RingMeasure m;
    auto first = darkest, last = darkest;
    while (first != row.begin() && contrast(*(first - 1), *darkest) < 1.5) --first;
    while (last + 1 != row.end() && contrast(*(last + 1), *darkest) < 1.5) ++last;
    m.bandWidth = int(last - first) + 1;
    m.contrastOutside = contrast(*darkest, row.front());
    m.contrastInside = last + 1 != row.end() ? contrast(*darkest, *(last + 1)) : 0;
    return m;
}

// The notification widgets a window holds now, by the text they carry.
QStringList notifications(QWidget& window)
{
    QStringList texts;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::Notification && child->isVisible())
            texts << iface->text(QAccessible::Name);
    }
    return texts;
}

}  // namespace

class QtKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // The lab played by keys in its window: Enter on the menu opens it, Tab reaches the turtle,
    // Space picks it up and shows where it would drop, Space drops it into the barrel. At each
    // step Qt's focus is the core's.
    void theLabByKeys()
    {
        GameProgram game;
        QWidget& menu = game.window(app::kFirstScreen);
        QCOMPARE(qtFocus(), coreFocus(game, app::kFirstScreen));
        QCOMPARE(game.form(app::kFirstScreen).focus()->name(), app::menu::kLabButton);
        press(menu, Qt::Key_Return);
        QWidget& lab = game.window(lab::roles::kForm);
        QVERIFY(lab.isVisible() && !menu.isVisible());
        QVERIFY(game.form(lab::roles::kForm).focus());
        QCOMPARE(qtFocus(), coreFocus(game, lab::roles::kForm));

        const std::string_view turtle = lab::kAnimals[0].picture;
        QVERIFY(tabTo(game, lab::roles::kForm, turtle));
        QCOMPARE(qtFocus(), &game.widget(lab::roles::kForm, turtle));
        press(lab, Qt::Key_Space);
        QCOMPARE(static_cast<forms::Control*>(game.program.held()), game.form(lab::roles::kForm).find(turtle));
        const QRect barrel = boxInWindow(game, lab::roles::kForm, lab::roles::kContainer);
        // The outline stands over the barrel, and the ring marks the barrel.
        QCOMPARE(game.host.dragOutline(lab::roles::kForm).center(), barrel.center());
        QCOMPARE(game.host.focusRing(lab::roles::kForm), barrel);
        press(lab, Qt::Key_Space);
        QVERIFY(!game.program.held());
        QVERIFY(!game.form(lab::roles::kForm).image(turtle).visible());
        QVERIFY(game.host.dragOutline(lab::roles::kForm).isEmpty());
        // The turtle went into the barrel, so the focus moved on, and Qt's with it.
        QVERIFY(game.form(lab::roles::kForm).focus() != game.form(lab::roles::kForm).find(turtle));
        QCOMPARE(qtFocus(), coreFocus(game, lab::roles::kForm));
    }

    // Shift+Tab goes back along the core's chain, Escape puts a held picture back with no drop,
    // and Space presses a button once (not again on its release, as a Qt button would).
    void backwardsEscapeAndOnePressPerSpace()
    {
        GameProgram game;
        QWidget& menu = game.window(app::kFirstScreen);
        forms::Control* first = game.form(app::kFirstScreen).focus();
        press(menu, Qt::Key_Tab);
        QVERIFY(game.form(app::kFirstScreen).focus() != first);
        QCOMPARE(qtFocus(), coreFocus(game, app::kFirstScreen));
        press(menu, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(game.form(app::kFirstScreen).focus(), first);
        QCOMPARE(qtFocus(), coreFocus(game, app::kFirstScreen));

        QVERIFY(tabTo(game, app::kFirstScreen, app::menu::kAboutButton));
        press(menu, Qt::Key_Space);
        QCOMPARE(int(game.messages.size()), 1);

        QVERIFY(tabTo(game, app::kFirstScreen, app::menu::kBattleButton));
        press(menu, Qt::Key_Space);
        QWidget& battle = game.window(battle::roles::kForm);
        QVERIFY(tabTo(game, battle::roles::kForm, kStone.icon));
        press(battle, Qt::Key_Space);
        QVERIFY(game.program.held());
        QVERIFY(!game.host.dragOutline(battle::roles::kForm).isEmpty());
        press(battle, Qt::Key_Escape);
        QVERIFY(!game.program.held());
        QVERIFY(game.host.dragOutline(battle::roles::kForm).isEmpty());
        QCOMPARE(caption(game.form(battle::roles::kForm), kStone.count), std::string("20"));
        QCOMPARE(game.form(battle::roles::kForm).focus()->name(), kStone.icon);
    }

    // When the focused control goes (the fire button hides after the shot), Qt's own chain
    // does not pick the next widget: the core does, and Qt's focus follows it.
    void aHiddenFocusMovesWhereTheCoreSays()
    {
        GameProgram game;
        game.openFromMenu(app::menu::kBattleButton);
        QWidget& battle = game.window(battle::roles::kForm);
        forms::Form& form = game.form(battle::roles::kForm);
        QVERIFY(tabTo(game, battle::roles::kForm, kStone.icon));
        press(battle, Qt::Key_Space);
        press(battle, Qt::Key_Space);  // dropped on the empty catapult: loaded
        QVERIFY(form.control(kStone.fireButton).shown());
        QVERIFY(tabTo(game, battle::roles::kForm, kStone.fireButton));
        press(battle, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return !form.control(kStone.fireButton).shown(); }, 5000));
        QApplication::processEvents();
        QVERIFY(form.focus() != form.find(kStone.fireButton));
        QCOMPARE(qtFocus(), coreFocus(game, battle::roles::kForm));
    }

    // A player of the mouse alone sees no ring; a click on a button gives the core's focus to
    // it as Qt's; the first key marks the focus where it stands.
    void theRingComesWithTheFirstKey()
    {
        GameProgram game;
        QVERIFY(game.host.focusRing(app::kFirstScreen).isEmpty());
        game.openFromMenu(app::menu::kBattleButton);
        game.click(battle::roles::kForm, battle::roles::kHelpButton);
        QCOMPARE(game.form(battle::roles::kForm).focus()->name(), battle::roles::kHelpButton);
        game.drag(battle::roles::kForm, kStone.icon, battle::roles::kEmptyCatapult);
        QCOMPARE(caption(game.form(battle::roles::kForm), kStone.count), std::string("19"));
        QVERIFY(game.host.focusRing(battle::roles::kForm).isEmpty());

        press(game.window(battle::roles::kForm), Qt::Key_Escape);  // changes nothing but the ring
        QCOMPARE(game.host.focusRing(battle::roles::kForm),
                 boxInWindow(game, battle::roles::kForm, battle::roles::kHelpButton));
    }

    // A picture held by the keys, then a real mouse click on "Мутировать": the button's own
    // mouse handling takes the focus, which puts the picture back with no drop. The reader's
    // focus, Qt's, the core's and the ring then agree on the button, and the next Enter
    // presses it instead of dropping a picture that is no longer held.
    void aMouseClickOnAButtonEndsAKeyboardHold()
    {
        GameProgram game;
        press(game.window(app::kFirstScreen), Qt::Key_Return);
        QWidget& lab = game.window(lab::roles::kForm);
        forms::Form& form = game.form(lab::roles::kForm);
        const std::string_view turtle = lab::kAnimals[0].picture, elephant = lab::kAnimals[1].picture;
        QVERIFY(tabTo(game, lab::roles::kForm, turtle));
        press(lab, Qt::Key_Space);
        press(lab, Qt::Key_Space);  // the turtle into the barrel
        QVERIFY(tabTo(game, lab::roles::kForm, elephant));
        press(lab, Qt::Key_Return);
        QCOMPARE(static_cast<forms::Control*>(game.program.held()), form.find(elephant));

        game.click(lab::roles::kForm, lab::roles::kMutateButton);
        QApplication::processEvents();
        QVERIFY(!game.program.held());
        QVERIFY(game.host.dragOutline(lab::roles::kForm).isEmpty());
        QVERIFY(form.image(elephant).visible());
        QVERIFY(form.image(lab::roles::kResult).visible());  // the click ran: a mutant
        QCOMPARE(form.focus()->name(), lab::roles::kMutateButton);
        QCOMPARE(qtFocus(), &game.widget(lab::roles::kForm, lab::roles::kMutateButton));
        QCOMPARE(game.host.focusRing(lab::roles::kForm), boxInWindow(game, lab::roles::kForm, lab::roles::kMutateButton));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&lab)->focusChild();
        QVERIFY(reader);
        QCOMPARE(reader->object(), &game.widget(lab::roles::kForm, lab::roles::kMutateButton));

        // Enter presses "Мутировать" again; held still, it would have dropped the elephant.
        press(lab, Qt::Key_Return);
        QVERIFY(form.image(elephant).visible());
        QCOMPARE(form.focus()->name(), lab::roles::kMutateButton);
        QVERIFY(game.messages.empty());
    }

    // The ring on the rendered pixels, on a button, a picture in a frame and a picture on the
    // window: a dark band at least 2 device pixels wide, standing out 3:1 from both sides.
    // (Run at the screen's scale and again at twice it.)
    void theRingIsWideAndStandsOut()
    {
        GameProgram game;
        QWidget& menu = game.window(app::kFirstScreen);
        press(menu, Qt::Key_Escape);
        struct Case {
            std::string_view form, control;
        };
        auto measure = [&](const Case& c) {
            QVERIFY(tabTo(game, c.form, c.control));
            QRect box = game.host.focusRing(c.form);
            QCOMPARE(box, boxInWindow(game, c.form, c.control));
            QImage shot = game.host.grab(c.form);
            qreal ratio = shot.devicePixelRatio();
            RingMeasure m = measureRing(shot, box, ratio);
            qInfo("%s.%s at %.1fx: band %d device pixels, contrast %.1f outside, %.1f inside", c.form.data(),
                  c.control.data(), ratio, m.bandWidth, m.contrastOutside, m.contrastInside);
            QVERIFY(m.bandWidth >= 2);
            QVERIFY(m.bandWidth >= int(forms::qt::FocusRing::kBandWidth * ratio));
            QVERIFY(m.contrastOutside >= 3);
            QVERIFY(m.contrastInside >= 3);
        };
        measure({app::kFirstScreen, app::menu::kLabButton});
        game.openFromMenu(app::menu::kBattleButton);
        measure({battle::roles::kForm, kStone.icon});
        measure({battle::roles::kForm, battle::roles::kHelpButton});
        game.click(battle::roles::kForm, battle::roles::kMenuButton);
        game.openFromMenu(app::menu::kLabButton);
        measure({lab::roles::kForm, lab::kAnimals[0].picture});
    }

    // News said in one turn of the event loop is one notification, read as one; a message box
    // that follows is read after it.
    void newsIsANotificationBeforeAnyBox()
    {
        GameProgram game;
        QWidget& menu = game.window(app::kFirstScreen);
        game.host.announce("Черепаха в бочке");
        game.host.announce("Мутант: Черепашка-ниндзя");
        QVERIFY(notifications(menu).isEmpty());
        QVERIFY(waitUntil([&] { return !notifications(menu).isEmpty(); }, 1000));
        QCOMPARE(notifications(menu), QStringList{QStringLiteral("Черепаха в бочке. Мутант: Черепашка-ниндзя")});
        // It draws nothing and is gone again before long.
        QImage before = game.host.grab(app::kFirstScreen);
        QVERIFY(waitUntil([&] { return notifications(menu).isEmpty(); }, forms::qt::Announcer::kNotificationLifeMs + 2000));
        QCOMPARE(game.host.grab(app::kFirstScreen), before);

        QStringList whenTheBoxOpened;
        game.onMessage = [&](QMessageBox&) { whenTheBoxOpened = notifications(menu); };
        game.host.announce("Попадание!");
        game.host.showMessage("Зоргалы", "Ты победил!");
        QCOMPARE(whenTheBoxOpened, QStringList{QStringLiteral("Попадание!")});
    }
};

QTEST_MAIN(QtKeyboardTest)
#include "qt_keyboard_test.moc"
