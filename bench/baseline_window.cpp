// The yardstick for start-up, memory and idle: the least a Qt Widgets program can show in the
// game's place, one label in one window of the size and caption of the game's first screen,
// with the same probe as the game. Both are read from the game's own design, so that the
// yardstick follows the menu when it changes: a window left at a label's natural size lays out
// its text before it is mapped, and is measured at another size than the game's.

#include "probe.h"

#include "app/screens.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/program.h"
#include "hosts/qt/conversions.h"

#include <QApplication>
#include <QLabel>

namespace {
// The design of the screen the game starts with, as the game registers it. Nothing of the
// screen is made: only its design is read.
forms::FormDesign firstScreenDesign()
{
    forms::HeadlessHost host;
    forms::Program program(host);
    app::registerScreens(program);
    return *program.design(app::kFirstScreen);
}
}  // namespace

int main(int argc, char** argv)
{
    const forms::FormDesign first = firstScreenDesign();
    QApplication app(argc, argv);
    bench::installProbe({});
    QString caption = forms::qt::toQString(first.caption);
    QLabel label(caption);
    label.setWindowTitle(caption);
    label.resize(forms::qt::toPixels(first.clientWidth), forms::qt::toPixels(first.clientHeight));
    label.show();
    return QApplication::exec();
}
