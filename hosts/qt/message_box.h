#pragma once
// The box the host shows for the core's message boxes: Qt's own, made wide enough for its
// caption in the title bar as well as for its text. Qt sizes a box for its text and allows the
// caption a little room in Qt's own font, but the window manager draws the caption larger and
// bold, beside the window's icon and its buttons: a box with a short text showed its caption
// cut ("Зорг… ame)").

#include <QMessageBox>
#include <QString>

namespace forms::qt {

// The width a title bar needs to show this caption whole: the caption in the face window
// managers draw titles in, and room for the icon and the buttons beside it.
int titleBarWidth(const QString& caption);

// A box with this caption and plain text, OK its one button, modal to the whole program.
class MessageBox final : public QMessageBox {
public:
    MessageBox(const QString& caption, const QString& text, QWidget* parent);
};

}  // namespace forms::qt
