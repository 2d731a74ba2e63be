#pragma once
// Spoken news for a screen reader: a text said now, with nothing on the screen changing.
//
// Qt 6.8 has an event for it. Before that, what Orca speaks is an object of role notification
// coming into view; a label whose text changes or an alert event are passed over. So there
// each text is carried by a notification widget of its own, shown for a few seconds, that
// draws nothing, takes neither focus nor mouse, and is gone again before it could pile up.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QTimer>

namespace forms::qt {

class Announcer {
public:
    // How long a notification stays for a screen reader to read it after its showing.
    static constexpr int kNotificationLifeMs = 5000;

    Announcer();

    // Texts said in the same turn of the event loop are spoken as one, in order, so that a
    // screen reader does not cut the first short with the second. `window`: where the
    // player is, the window the screen reader speaks for.
    void announce(QWidget* window, const QString& text);
    // Speaks what is waiting now: before a message box, whose own reading must come after.
    void flush();

private:
    QPointer<QWidget> window_;
    QString pending_;
    QTimer flushTimer_;
};

// Speaks one text at once for the window.
void speak(QWidget* window, const QString& text);

}  // namespace forms::qt
