// The yardstick for start-up, memory and idle: the least a Qt Widgets program can show, one
// label in one window, with the same probe as the game.

#include "probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::installProbe({});
    QLabel label(QStringLiteral("Зоргалы"));
    label.show();
    return QApplication::exec();
}
