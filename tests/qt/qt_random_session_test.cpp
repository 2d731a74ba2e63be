// A long seeded session of random real events on the Qt host: presses, held moves and
// releases anywhere on the shown window, clicks on its controls, drags of its pictures, every
// key event the host maps to a core key (also while a picture is held, by the mouse or by the
// keyboard), pictures picked up by keys and carried among their targets,
// moves with no button held, and pauses in which the real clock ticks. Message boxes are answered as they open, or destroyed
// from outside; now and then a game window is destroyed from outside. Screens switch as they
// come; when the game ends a fresh program starts. After every event the game's invariants
// hold (no drag outlives its rule), every widget mirrors its control, Qt's focus is the core's
// and a picture held by the keyboard shows where it would drop.
//
// ZORGALY_QT_SESSION_SEED, _EVENTS and _SECONDS change the seed and the bounds. The seed
// replays the same events; the real clock's timing around them varies from run to run.

#include "game_play.h"

#include "hosts/qt/conversions.h"
#include "hosts/qt/key_mapping.h"
#include "tools/monkey/invariants.h"
#include "tools/monkey/monkey.h"

#include <QElapsedTimer>
#include <QKeySequence>

#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using monkey::endsTheGame;

long setting(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// How often a picture held by the keyboard was looked at over its target, for the summary.
long heldByKeysSeen = 0;

// The keyboard as the host shows it: Qt's focus on the active window is the core's, and a
// picture the keyboard holds stands outlined over its target, which the ring marks.
std::optional<std::string> keyboardDisagrees(GameProgram& game)
{
    if (game.program.ended() || game.program.modal()) return std::nullopt;
    for (std::string_view name : game.program.formNames()) {
        forms::Form* form = game.program.findForm(name);
        if (!form || !form->visible()) continue;
        QWidget& window = game.window(name);
        QWidget* expected = form->focus() ? game.host.widget(name, form->focus()->name()) : &window;
        if (window.isActiveWindow() && QApplication::mouseButtons() == Qt::NoButton && QApplication::focusWidget() != expected)
            return std::string(name) + ": Qt's focus is not on " + (form->focus() ? form->focus()->name() : "the window");
        forms::Control* target = game.program.keyboardDropTarget();
        if (!target || &target->form() != form) continue;
        ++heldByKeysSeen;
        QWidget* widget = game.host.widget(name, target->name());
        QRect box(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (game.host.focusRing(name) != box) return std::string(name) + ": the ring is not on the target " + target->name();
        if (game.host.dragOutline(name).center() != box.center())
            return std::string(name) + ": the held picture's outline is not over " + target->name();
    }
    return std::nullopt;
}

std::optional<std::string> hostDisagrees(GameProgram& game)
{
    int windowsShown = 0;
    for (std::string_view name : game.program.formNames()) {
        forms::Form* form = game.program.findForm(name);
        if (!form) continue;
        QWidget& window = game.window(name);
        if (window.isVisible()) ++windowsShown;
        if (window.isVisible() != (form->visible() && !game.program.ended()))
            return std::string(name) + ": the window's visibility is not the form's";
        for (const auto& control : form->controls()) {
            QWidget* widget = game.host.widget(name, control->name());
            if (!widget) continue;
            std::string what = std::string(name) + "." + control->name();
            if (widget->isHidden() == control->visible()) return what + ": the widget's Visible is not the control's";
            if (control->kind() == forms::ControlKind::Image &&
                widget->pos() != QPoint(forms::qt::toPixels(control->left()), forms::qt::toPixels(control->top())))
                return what + ": the widget is not where the picture is";
        }
    }
    if (windowsShown > 1) return std::to_string(windowsShown) + " windows are shown";
    return keyboardDisagrees(game);
}


// Whether any window shows a drag outline.
bool outlineShown(GameProgram& game)
{
    for (std::string_view name : game.program.formNames())
        if (!game.host.dragOutline(name).isEmpty()) return true;
    return false;
}

class Session {
public:
    Session(GameProgram& game, std::mt19937& random) : game_(game), random_(random) {}

    // One random event on the shown window; its description.
    QString play()
    {
        std::string_view formName = shownForm();
        QWidget& window = game_.window(formName);
        switch (pick({30, 18, 16, 14, 8, 13, 1, 8})) {
        case 0: {
            // The ways out are taken less often, so that battles have time to develop.
            bool mayLeave = number(0, 3) == 0;
            forms::Control* control = anyShown(formName, [&](const forms::Control& c) {
                return c.takesMouse() && (mayLeave || !endsTheGame(c));
            });
            if (!control) return wait();
            QPoint at = inside(*control);
            clickAt(window, at);
            return QStringLiteral("click %1 at %2,%3").arg(name(*control)).arg(at.x()).arg(at.y());
        }
        case 1: {
            auto isPicture = [](const forms::Control& c) { return c.kind() == forms::ControlKind::Image; };
            forms::Control* picture = anyShown(formName, isPicture);
            if (!picture) return wait();
            forms::Control* target = anyShown(formName, [](const forms::Control&) { return true; });
            QPoint to = target && coin() ? centreOf(*game_.host.widget(formName, target->name())) : somewhere(window);
            game_.drag(formName, picture->name(), to);
            return QStringLiteral("drag %1 to %2,%3").arg(name(*picture)).arg(to.x()).arg(to.y());
        }
        case 2: {
            QPoint from = somewhere(window), to = somewhere(window);
            pressAt(window, from);
            int moves = number(0, 4);
            for (int i = 0; i < moves && game_.host.window(formName)->isVisible(); ++i) moveHeldTo(window, somewhere(window));
            releaseAt(window, to);
            return QStringLiteral("press %1,%2, %3 moves, release %4,%5")
                .arg(from.x()).arg(from.y()).arg(moves).arg(to.x()).arg(to.y());
        }
        case 3: return key(window);
        case 4: return heldDrag(formName, window);
        case 6: {
            // Now and then the window itself is destroyed from outside: the program ends. Rare,
            // so that battles have time to develop.
            if (number(0, 9) > 0) return wait();
            reportDestroyedFromOutside(window);
            return QStringLiteral("window %1 destroyed from outside").arg(QLatin1String(formName.data(), qsizetype(formName.size())));
        }
        case 7: return keyboardDrag(formName, window);
        default: return wait();
        }
    }

    // A message box as it opens: mostly answered with OK, sometimes destroyed from outside.
    QString answer(QMessageBox& box)
    {
        if (number(0, 3) > 0) return QStringLiteral("box answered");
        reportDestroyedFromOutside(box);
        return QStringLiteral("box destroyed from outside");
    }

private:
    // Any key event the Qt host maps to a core key (hosts/qt/key_mapping.h).
    QString key(QWidget& window)
    {
        const forms::qt::QtKey& key = forms::qt::kQtKeys[number(0, int(std::size(forms::qt::kQtKeys)) - 1)];
        QTest::keyClick(window.windowHandle(), key.key, key.modifiers);
        return QStringLiteral("key %1").arg(QKeySequence(key.key | key.modifiers).toString());
    }

    // A picture pressed and held while keys press buttons (boxes open, screens switch, shots
    // fly), the clock runs, the pointer wanders, with the button held or not; then let go.
    QString heldDrag(std::string_view formName, QWidget& window)
    {
        auto isPicture = [](const forms::Control& c) { return c.kind() == forms::ControlKind::Image; };
        forms::Control* picture = anyShown(formName, isPicture);
        if (!picture) return wait();
        QString what = QStringLiteral("hold %1:").arg(name(*picture));
        pressAt(window, centreOf(*game_.host.widget(formName, picture->name())));
        // Up to the first message box, as for a picture held by keys: after it a key could
        // pick a picture up anew.
        const size_t boxes = game_.messages.size();
        for (int steps = number(1, 4); steps > 0 && !game_.program.ended() && game_.messages.size() == boxes; --steps) {
            switch (pick({4, 3, 2, 1})) {
            case 0: what += " " + key(window); break;
            case 1: what += " " + wait(); break;
            case 2: moveHeldTo(window, somewhere(window)); what += QStringLiteral(" move"); break;
            default: moveFreeTo(window, somewhere(window)); what += QStringLiteral(" move with no button"); break;
            }
        }
        QPoint to = somewhere(window);
        releaseAt(window, to);
        return what + QStringLiteral(", release %1,%2").arg(to.x()).arg(to.y());
    }

    // A picture given the focus as the window system gives it and picked up with Space, then
    // keys (moving it among its targets, dropping it, cancelling it), the clock and the mouse.
    // It ends with the first message box: a later key could pick a picture up anew, and the
    // invariants tell a drag that outlived the box only from one event to the next.
    QString keyboardDrag(std::string_view formName, QWidget& window)
    {
        forms::Control* picture = anyShown(formName, [](const forms::Control& c) { return c.takesFocus() && c.kind() == forms::ControlKind::Image; });
        if (!picture) return key(window);
        QString what = QStringLiteral("pick up %1 by keys:").arg(name(*picture));
        const size_t boxes = game_.messages.size();
        // Where the window is not the active one, Qt only notes the focus for later: Space then
        // presses whatever the core's focus is on, a random event all the same.
        game_.host.widget(formName, picture->name())->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        for (int steps = number(1, 5); steps > 0 && !game_.program.ended() &&
                                       game_.host.window(formName)->isVisible() && game_.messages.size() == boxes;
             --steps) {
            switch (pick({6, 2, 2, 1})) {
            case 0: what += " " + key(window); break;
            case 1: what += " " + wait(); break;
            case 2: moveFreeTo(window, somewhere(window)); what += QStringLiteral(" move with no button"); break;
            default: {
                QPoint at = somewhere(window);
                clickAt(window, at);
                what += QStringLiteral(" click %1,%2").arg(at.x()).arg(at.y());
                break;
            }
            }
        }
        return what;
    }

    std::string_view shownForm() const
    {
        for (std::string_view name : game_.program.formNames())
            if (forms::Form* form = game_.program.findForm(name); form && form->visible()) return name;
        qFatal("no screen is shown");
    }

    // The event loop runs for exactly this long; QTest::qWait would sleep in steps of 10 ms.
    QString wait()
    {
        int ms = number(1, 40);
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return QStringLiteral("wait %1 ms").arg(ms);
    }

    template <class Wanted>
    forms::Control* anyShown(std::string_view formName, Wanted wanted)
    {
        std::vector<forms::Control*> found;
        for (const auto& control : game_.form(formName).controls())
            if (control->shown() && wanted(*control) && game_.host.widget(formName, control->name()))
                found.push_back(control.get());
        return found.empty() ? nullptr : found[size_t(number(0, int(found.size()) - 1))];
    }

    // A random place on the control, in its window's client area.
    QPoint inside(const forms::Control& control)
    {
        QWidget& widget = *game_.host.widget(control.form().name(), control.name());
        QPoint local(number(0, std::max(0, widget.width() - 1)), number(0, std::max(0, widget.height() - 1)));
        return widget.mapTo(widget.window(), local);
    }

    QPoint somewhere(const QWidget& window) { return {number(0, window.width() - 1), number(0, window.height() - 1)}; }

    static QString name(const forms::Control& control)
    {
        return QString::fromUtf8(control.form().name().data(), qsizetype(control.form().name().size())) + "." +
               QString::fromStdString(control.name());
    }

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool coin() { return number(0, 1) == 1; }
    int pick(std::initializer_list<int> weights)
    {
        return int(std::discrete_distribution<int>(weights.begin(), weights.end())(random_));
    }

    GameProgram& game_;
    std::mt19937& random_;
};

}  // namespace

class QtRandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void randomRealEventsKeepTheGameAndTheHostSound()
    {
        const auto seed = static_cast<std::uint32_t>(setting("ZORGALY_QT_SESSION_SEED", 20251222));
        const long events = setting("ZORGALY_QT_SESSION_EVENTS", 4000);
        const long seconds = setting("ZORGALY_QT_SESSION_SECONDS", 20);
        std::mt19937 random(seed);
        QElapsedTimer elapsed;
        elapsed.start();

        long played = 0, sessions = 0, endings = 0, messages = 0;
        std::deque<QString> recent;
        while (played < events && elapsed.elapsed() < seconds * 1000) {
            GameProgram game;
            // The game's draws are seeded too, so that the seed replays the whole session.
            game.program.random().pin(seed + std::uint32_t(sessions));
            Session session(game, random);
            game.onMessage = [&](QMessageBox& box) {
                recent.push_back(session.answer(box));
                if (recent.size() > 12) recent.pop_front();
            };
            monkey::Invariants invariants;
            ++sessions;
            while (!game.program.ended() && played < events && elapsed.elapsed() < seconds * 1000) {
                recent.push_back(session.play());
                if (recent.size() > 12) recent.pop_front();
                ++played;
                QCoreApplication::processEvents();
                std::optional<std::string> broken = invariants.check(game.program, {outlineShown(game), game.messages.size()});
                if (!broken) broken = hostDisagrees(game);
                if (broken) {
                    QString last;
                    for (const QString& event : recent) last += "\n    " + event;
                    QFAIL(qPrintable(QStringLiteral("seed %1, session %2, event %3: %4\n  the last events:%5")
                                         .arg(seed).arg(sessions).arg(played)
                                         .arg(QString::fromStdString(*broken), last)));
                }
            }
            if (game.program.ended()) ++endings;
            messages += long(game.messages.size());
        }
        double s = double(elapsed.elapsed()) / 1000;
        qInfo("seed %u: %ld events in %ld sessions (%ld ended by the game), %ld message boxes, %ld looks at a "
              "picture held by keys, %.1f s, %.0f events/s",
              seed, played, sessions, endings, messages, heldByKeysSeen, s, double(played) / s);
        QVERIFY(played >= std::min(events, 1000L));
    }
};

QTEST_MAIN(QtRandomSessionTest)
#include "qt_random_session_test.moc"
