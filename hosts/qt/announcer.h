#pragma once
// Spoken news for a screen reader: a text said now, with nothing on the screen changing.
//
// Qt 6.8 has an event for it. Before that, what Orca speaks is an object of role notification
// coming into view; a label whose text changes or an alert event are passed over. So there
// each text is carried by a notification widget of its own, shown for a few seconds, that
// draws nothing, takes neither focus nor mouse, and is gone again before it could pile up.

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <QTimer>

#include <functional>

namespace forms::qt {

class Announcer {
public:
    // How long a notification stays for a screen reader to read it after its showing.
    static constexpr int kNotificationLifeMs = 5000;
    // How long news for a window just shown waits for the window manager to make it active: a
    // screen reader reads a window that becomes active from its start, and would cut short
    // news said before.
    static constexpr int kActivationWaitMs = 500;

    // playersWindow: where the player is when the news is said, the window the screen reader
    // speaks for (nullptr while no screen is shown).
    explicit Announcer(std::function<QWidget*()> playersWindow);

    // Texts said in the same turn of the event loop are spoken as one, in order, so that a
    // screen reader does not cut the first short with the second.
    void announce(const QString& text);
    // Speaks what is waiting now: before a message box, whose own reading must come after.
    void flush();
    // A window hidden takes its news out of sight for good: shown again, it must not be read
    // again.
    static void windowHidden(QWidget& window);

private:
    void flushOnceActive();

    std::function<QWidget*()> playersWindow_;
    QString pending_;
    QTimer flushTimer_;
    QElapsedTimer waiting_;
};

// Speaks one text at once for the window.
void speak(QWidget* window, const QString& text);

}  // namespace forms::qt
