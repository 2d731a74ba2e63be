// zorgaly-screenshot OUT.png FORM [STEP...]: starts the game's screens in the real Qt host
// (offscreen unless a display platform is asked for), plays the steps with a real pointer and
// saves the client area of FORM as a PNG. Steps:
//   click Form.Control          press and release at the control's centre
//   drag Form.Source Form.Target  press on one control, move to the other, release there
//   wait MS                     let the clock run (timers tick) for MS milliseconds
//   draw R                      the game's next random number is R (0 <= R < 1), not a random one
//   until Form.Control shown|hidden  let the clock run until the control is so (at most 10 s)
//   key Form NAME               a key on the form's window, named as scenarios name them
//                               (forms_runtime/keys.h; `zorgaly-scenario --keys` lists them)
//   shoot OUT.png FORM          saves FORM as it is now and plays on: several moments of one
//                               game from one run (the damage stages of one battle, say)
// Message boxes are closed as soon as they open; their texts are printed.

#include "app/desktop.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "hosts/qt/application.h"
#include "hosts/qt/qt_host.h"
#include "tests/support/pointer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using forms::qt::QtHost;

struct Failure {
    std::string text;
    int status = 1;  // 2: the steps themselves cannot be read
};

// At most ten minutes of clock, so that a slip of the finger cannot keep a script waiting.
constexpr int kLongestWaitMs = 600000;

// A step's number, read whole; anything else, or a number out of its range, is a mistake in
// the steps, said as `range` says it.
double numberArgument(const std::string& text, bool (*inRange)(double), const char* range)
{
    std::optional<double> number = forms::parseNumber(text);
    if (!number || !inRange(*number)) throw Failure{std::string(range) + ", not \"" + text + "\"", 2};
    return *number;
}

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

// "Form2.Image6" as the control's widget, which must be on the screen.
QWidget& shownWidget(const QtHost& host, const std::string& dotted)
{
    auto dot = dotted.find('.');
    if (dot == std::string::npos) throw Failure{"not a Form.Control name: " + dotted};
    std::string form = dotted.substr(0, dot), control = dotted.substr(dot + 1);
    QWidget* widget = host.widget(form, control);
    if (!widget) throw Failure{"no control " + dotted + " on a created form"};
    if (!widget->isVisible()) throw Failure{dotted + " is not on the screen"};
    return *widget;
}

// Runs the clock until the control is shown (or hidden), looking every millisecond.
void waitUntil(const QtHost& host, const std::string& dotted, bool shown)
{
    auto dot = dotted.find('.');
    if (dot == std::string::npos) throw Failure{"not a Form.Control name: " + dotted};
    QWidget* widget = host.widget(dotted.substr(0, dot), dotted.substr(dot + 1));
    if (!widget) throw Failure{"no control " + dotted + " on a created form"};
    QElapsedTimer clock;
    clock.start();
    while (widget->isVisible() != shown) {
        if (clock.elapsed() > 10000) throw Failure{dotted + " did not become " + (shown ? "shown" : "hidden")};
        waitFor(1);
    }
}

// FORM's client area as it is now, written to OUT as a PNG.
void save(const QtHost& host, const std::string& form, const std::string& out)
{
    QImage image = host.grab(form);
    if (image.isNull()) throw Failure{"no form " + form + " has been created"};
    if (!image.save(QString::fromLocal8Bit(out.c_str()), "PNG")) throw Failure{"cannot write " + out};
    std::printf("%s: %s, %d x %d pixels\n", out.c_str(), form.c_str(), image.width(), image.height());
}

void play(QtHost& host, forms::Program& program, const std::vector<std::string>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        auto argument = [&](size_t k) -> const std::string& {
            if (i + k >= steps.size()) throw Failure{"step " + steps[i] + " lacks an argument", 2};
            return steps[i + k];
        };
        const std::string& step = steps[i];
        if (step == "click") {
            QWidget& target = shownWidget(host, argument(1));
            clickAt(*target.window(), centreOf(target));
            i += 1;
        } else if (step == "drag") {
            QWidget& source = shownWidget(host, argument(1));
            QWidget& target = shownWidget(host, argument(2));
            if (source.window() != target.window()) throw Failure{"a drag stays on one form"};
            dragBetween(*source.window(), centreOf(source), centreOf(target));
            i += 2;
        } else if (step == "wait") {
            double ms = numberArgument(
                argument(1), [](double n) { return n >= 0 && n <= kLongestWaitMs && n == static_cast<int>(n); },
                "wait takes whole milliseconds from 0 to 600000");
            waitFor(static_cast<int>(ms));
            i += 1;
        } else if (step == "draw") {
            double r = numberArgument(argument(1), [](double n) { return n >= 0 && n < 1; },
                                      "draw takes a number at least 0 and below 1");
            program.random().queue(static_cast<float>(r));
            i += 1;
        } else if (step == "key") {
            forms::Form* form = program.findForm(argument(1));
            if (!form || !form->visible()) throw Failure{"no form " + argument(1) + " on the screen"};
            std::optional<forms::Key> key = forms::keyNamed(argument(2));
            if (!key) throw Failure{"no key named " + argument(2), 2};
            host.key(*form, *key);
            i += 2;
        } else if (step == "until") {
            const std::string& state = argument(2);
            if (state != "shown" && state != "hidden") throw Failure{"until ends in shown or hidden, not " + state, 2};
            waitUntil(host, argument(1), state == "shown");
            i += 2;
        } else if (step == "shoot") {
            save(host, argument(2), argument(1));
            i += 2;
        } else {
            throw Failure{"unknown step " + step, 2};
        }
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zorgaly-screenshot OUT.png FORM [click F.C | drag F.S F.T | key F KEY | wait MS | draw R | until F.C shown|hidden | shoot OUT.png F]...\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::qt::setUpApplication(app, app::kDesktopApplication);

    QtHost host;
    forms::Program program(host, app::kMessageCaption);
    host.attach(program);
    host.setMessageWatcher([](QMessageBox& box) {
        std::printf("message: %s\n", qPrintable(box.text()));
        box.accept();
    });
    app::registerScreens(program);
    program.start(app::kFirstScreen);
    QApplication::processEvents();

    try {
        play(host, program, std::vector<std::string>(argv + 3, argv + argc));
        if (program.ended()) throw Failure{"the program has ended"};
        save(host, argv[2], argv[1]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "zorgaly-screenshot: %s\n", failure.text.c_str());
        return failure.status;
    }
    return 0;
}
