// Every key of the core's table (forms_runtime/keys.h) through the Qt host: each has a key
// event the host maps to it (hosts/qt/key_mapping.h), and each such event, sent to a real
// window, does what the key's action is. A key added to the core without its Qt key fails here.

#include "test_program.h"

#include "hosts/qt/key_mapping.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::KeyAction;

// Tallies written by the handlers that wire() attaches and read by checkDelivered(), which clears
// them first so that each count belongs to one key event.
struct Seen {
    std::map<std::string, int> clicks;
    int drops = 0;
};
Seen seen;

// First and Second take tab indexes 0 and 1, so one step forward from the initial focus lands on
// Second. Picture can be picked up, and Target counts whatever is dropped on it.
constexpr ControlDesign kControls[] = {
    {.name = "First", .kind = ControlKind::CommandButton, .caption = "Первая",
     .left = px(10), .top = px(10), .width = px(90), .height = px(30), .tabIndex = 0},
    {.name = "Second", .kind = ControlKind::CommandButton, .caption = "Вторая",
     .left = px(110), .top = px(10), .width = px(90), .height = px(30), .tabIndex = 1},
    {.name = "Picture", .kind = ControlKind::Image, .left = px(10), .top = px(60), .width = px(59),
     .height = px(36), .dragMode = 1, .tag = "1", .picture = "lab/turtle.jpg"},
    {.name = "Target", .kind = ControlKind::Image, .left = px(150), .top = px(60), .width = px(83),
     .height = px(111), .picture = "lab/barrel.jpg"},
};

constexpr forms::FormDesign kForm = {
    .name = "Keys1", .caption = "Клавиши", .clientWidth = px(300), .clientHeight = px(200), .controls = kControls};

void wire(forms::Form& form)
{
    // The lambda copies the pointer, which outlives the loop because it points to a string
    // literal.
    for (const char* name : {"First", "Second"}) form.onClick(name, [name] { ++seen.clicks[name]; });
    form.onDragDrop("Target", [](forms::Control&) { ++seen.drops; });
}

// Collects every row for the key, since several Qt events may stand for one core key. An empty
// result means the key has no mapping, which the caller reports as a failure.
std::vector<forms::qt::QtKey> qtKeysFor(forms::Key key)
{
    std::vector<forms::qt::QtKey> rows;
    for (const forms::qt::QtKey& row : forms::qt::kQtKeys)
        if (row.core == key) rows.push_back(row);
    return rows;
}

std::string focusName(const forms::Form& form) { return form.focus() ? form.focus()->name() : "none"; }

// Sends the key event to a fresh window and checks it did what `action` does.
void checkDelivered(const forms::qt::QtKey& row, KeyAction action)
{
    seen = {};
    TestProgram test({{&kForm, wire}}, "Keys1");
    forms::Form& form = *test.program.findForm("Keys1");
    QCOMPARE(focusName(form), std::string("First"));
    // Focus starts on First, so it has to move to Second beforehand; otherwise a Back event that
    // did nothing would still end on First and pass.
    if (action == KeyAction::Back) test.program.key(form, forms::Key::Tab);
    // Something must be held before it can be put back. The hold is verified here so that the
    // later check for no hold proves the key released it.
    if (action == KeyAction::PutBack) {
        test.program.focusControl(form.image("Picture"));
        test.program.key(form, forms::Key::Space);
        QVERIFY(test.program.held());
    }
    // The setup above calls the core directly, but the key under test goes through the real
    // window, so the host's own event handling is exercised.
    QTest::keyClick(test.window("Keys1").windowHandle(), row.key, row.modifiers);
    QApplication::processEvents();
    switch (action) {
    case KeyAction::Forward: QCOMPARE(focusName(form), std::string("Second")); break;
    case KeyAction::Back: QCOMPARE(focusName(form), std::string("First")); break;
    // Exactly one click: a missing entry reads as 0, and a press that also fired on release would
    // give 2.
    case KeyAction::Press: QCOMPARE(seen.clicks["First"], 1); break;
    case KeyAction::PutBack:
        QVERIFY(!test.program.held());
        // Releasing the picture is not enough, as a drop on Target would release it too.
        QCOMPARE(seen.drops, 0);
        break;
    }
}

}  // namespace

class QtKeyWalkTest : public QObject {
    Q_OBJECT

private slots:
    void everyCoreKeyHasAQtKeyThatPlaysIt()
    {
        for (const forms::KeyRow& key : forms::kKeys) {
            std::vector<forms::qt::QtKey> rows = qtKeysFor(key.key);
            QVERIFY2(!rows.empty(), qPrintable(QStringLiteral("the core's key %1 has no Qt key in hosts/qt/key_mapping.h")
                                                   .arg(QLatin1String(key.name.data(), qsizetype(key.name.size())))));
            for (const forms::qt::QtKey& row : rows) {
                QString event = QKeySequence(row.key | row.modifiers).toString();
                QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers);
                QVERIFY2(forms::qt::keyOf(press) == key.key, qPrintable(event));
                // A failed check inside checkDelivered() returns only from that function, so the
                // walk goes on. Comparing the state before and after names the event that failed
                // first; later failures add no such warning.
                bool failedBefore = QTest::currentTestFailed();
                checkDelivered(row, key.action);
                if (QTest::currentTestFailed() && !failedBefore) qWarning("while sending %s", qPrintable(event));
            }
        }
    }

    // What the desktop keeps: keys with Ctrl, Alt or the logo key, and Shift with any key but Tab.
    void keysOfTheDesktopPlayNothing()
    {
        const std::pair<Qt::Key, Qt::KeyboardModifiers> desktop[] = {
            {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Tab, Qt::AltModifier},
            {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Left, Qt::MetaModifier},
            {Qt::Key_Space, Qt::ShiftModifier}, {Qt::Key_F4, Qt::AltModifier}};
        for (auto [key, modifiers] : desktop) {
            // The event is only handed to the mapping, never sent to a window.
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QVERIFY2(!forms::qt::keyOf(press), qPrintable(QKeySequence(key | modifiers).toString()));
        }
    }
};

QTEST_MAIN(QtKeyWalkTest)
#include "qt_key_walk_test.moc"
