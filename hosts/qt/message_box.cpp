#include "hosts/qt/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace forms::qt {

namespace {
// Common desktops draw titles bold, at 8 to 11 points (openbox 8, xfwm4 9, KWin 10, GNOME 11):
// the largest of them, or the platform's own title font where that is larger still.
constexpr qreal kLargestTitlePoints = 11;
// Beside the caption: the window's icon and the minimise, maximise and close buttons, each
// about as wide as the title bar is high, and the frame's padding.
constexpr int kTitleBarItems = 4;
constexpr int kTitleBarPadding = 16;
}  // namespace

int titleBarWidth(const QString& caption)
{
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    if (face.pointSizeF() < kLargestTitlePoints) face.setPointSizeF(kLargestTitlePoints);
    QFontMetrics metrics(face);
    int item = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + kTitleBarItems * item + kTitleBarPadding;
}

MessageBox::MessageBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    // A plain OK, without the style's tick picture on it.
    button(QMessageBox::Ok)->setIcon(QIcon());
    // Qt makes the box as wide as its layout's widest row, however often it sizes it again: an
    // empty item as wide as the title bar needs, across the top row, widens it where the text
    // is short. Never wider than the screen, where Qt breaks a long text into lines.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return;
    int wanted = titleBarWidth(caption);
    if (QScreen* on = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = std::min(wanted, on->availableGeometry().width());
    QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(wanted - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  0, 0, 1, grid->columnCount());
}

}  // namespace forms::qt
