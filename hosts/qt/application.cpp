#include "hosts/qt/application.h"

#include "forms_runtime/program.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/display.h"
#include "hosts/qt/fonts.h"
#include "hosts/qt/qt_host.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace forms::qt {

namespace {
// Pale grey buttons and windows of the classic desktop, so that the pictures, painted on that
// colour, blend into the screens whatever the desktop's theme is.
QPalette classicPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    QColor face = toQColor(systemColor(SystemColor::ButtonFace));
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, toQColor(systemColor(SystemColor::WindowText)));
    palette.setColor(QPalette::ButtonText, toQColor(systemColor(SystemColor::ButtonText)));
    return palette;
}

// Everything but the icon.
void setUpNamesAndLook(QApplication& app, const Application& application)
{
    QApplication::setApplicationName(toQString(application.name));
    // No application display name: Qt would add it to every window title, and the message
    // boxes' caption must read exactly as the program gives it. The first form's own caption
    // names the program.
    QApplication::setApplicationVersion(toQString(application.version));
    QGuiApplication::setDesktopFileName(toQString(application.desktopFileName));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(classicPalette());
    setDialogFace();
    // The program ends only when the game ends it or the player closes a window.
    app.setQuitOnLastWindowClosed(false);
}

void setApplicationIcon(const Application& application)
{
    if (application.icon.empty()) return;
    QString icon = toQString(application.icon);
    // The pictures are linked in as an object library, so they are registered before main();
    // a missing icon means the program was linked without them.
    if (!QFile::exists(icon))
        std::fprintf(stderr, "%s: no resource %s\n", qPrintable(QApplication::applicationName()), qPrintable(icon));
    QApplication::setWindowIcon(QIcon(icon));
}

// Calls `then` once the first window of the program has painted its first frame: the window is
// on the screen, and what is not needed to draw it can follow.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> then) : then_(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued twice: after the whole frame has been painted and flushed, and after
            // whatever that frame queued itself.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, then_); });
        }
        return false;
    }

private:
    std::function<void()> then_;
};
}  // namespace

void setUpApplication(QApplication& app, const Application& application)
{
    setUpNamesAndLook(app, application);
    setApplicationIcon(application);
}

namespace {
// The program's one line where no window can be shown, and how to run it instead.
void sayNoDisplay(const Application& application, const std::string& reason)
{
    std::string line = std::string(application.name) + ": no display to show the windows on (" + reason + ")";
    if (!application.noDisplayHint.empty()) line += "; " + std::string(application.noDisplayHint);
    std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

int run(int argc, char** argv, const Application& application)
{
    if (std::optional<std::string> reason = missingDisplay(displayEnvironment(argc, argv))) {
        sayNoDisplay(application, *reason);
        return 1;
    }
    // A tick repaints a few small rectangles: sending them over the X connection costs less
    // than the shared-memory surface's round trip to the server before every frame.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    std::optional<FontConfigurationWarmUp> fonts(std::in_place);
    std::optional<PlatformStartGuard> platformStart(
        std::in_place, [&application](const std::string& reason) { sayNoDisplay(application, reason); });
    QApplication app(argc, argv);
    platformStart.reset();
    // Qt's first text reads the font configuration: the reading ahead must be over by then, or
    // both threads build one and fontconfig leaks the one it drops.
    fonts.reset();
    setUpNamesAndLook(app, application);
    // Decoding the icon loads Qt's image readers. Where the window manager draws the title bar
    // (X11) it takes the icon as well a moment after the window has appeared; where the program
    // draws its own (Wayland's client-side decorations) the icon is part of the first frame.
    std::optional<AfterFirstFrame> iconLater;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setApplicationIcon(application);
    else
        iconLater.emplace([&application] { setApplicationIcon(application); });

    QtHost host;
    host.setQuitWhenEnded(true);
    Program program(host, application.messageCaption);
    host.attach(program);
    if (application.registerForms) application.registerForms(program);
    program.start(application.firstForm);
    if (!program.ended()) QApplication::exec();
    // A program stopped by a runtime error has reported it; the exit status says so too.
    return program.failed() ? 1 : 0;
}

}  // namespace forms::qt
