#include "forms_runtime/qt/application.h"

#include "forms_runtime/program.h"
#include "forms_runtime/qt/conversions.h"
#include "forms_runtime/qt/qt_host.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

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
}  // namespace

void setUpApplication(QApplication& app, const Application& application)
{
    QApplication::setApplicationName(toQString(application.name));
    // No application display name: Qt would add it to every window title, and the message
    // boxes' caption must read exactly as the game gives it. Form1's own caption already
    // names the game.
    QApplication::setApplicationVersion(toQString(application.version));
    QGuiApplication::setDesktopFileName(toQString(application.desktopFileName));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(classicPalette());
    // The program ends only when the game ends it or the player closes a window.
    app.setQuitOnLastWindowClosed(false);

    if (application.icon.empty()) return;
    QString icon = toQString(application.icon);
    // The pictures are linked in as an object library, so they are registered before main();
    // a missing icon means the program was linked without them.
    if (!QFile::exists(icon))
        std::fprintf(stderr, "%s: no resource %s\n", qPrintable(QApplication::applicationName()), qPrintable(icon));
    QApplication::setWindowIcon(QIcon(icon));
}

int run(int argc, char** argv, const Application& application)
{
    // A tick repaints a few small rectangles: sending them over the X connection costs less
    // than the shared-memory surface's round trip to the server before every frame.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    setUpApplication(app, application);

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
