/*
 * Gathers texts into one pending string and hands it to the screen reader once the player's window
 * is active. announce() appends and arms a zero timer; its timeout polls through flushOnceActive()
 * until the window is active, the wait is over or there is no window, and flush() then empties the
 * string into speak(). Before Qt 6.8, speak() shows a short-lived child widget whose accessible
 * name is the text, and windowHidden() deletes those still there.
 */
#include "hosts/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace forms::qt {

namespace {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class Notification : public QWidget {
public:
    Notification(QWidget* window, const QString& text) : QWidget(window), text_(text)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* widget)
        : QAccessibleWidget(widget, QAccessible::Notification), text_(widget->text())
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QAccessibleWidget::text(t);
    }

private:
    QString text_;
};

// Qt asks an installed factory about objects of other kinds too; nullptr leaves those to the other
// factories.
QAccessibleInterface* accessibleNotification(const QString&, QObject* object)
{
    if (auto* notification = dynamic_cast<Notification*>(object)) return new NotificationAccessible(notification);
    return nullptr;
}
#endif

// The activation comes from the window manager, a few frames after the showing at most.
constexpr int kActivationPollMs = 20;

bool endsASentence(const QString& text)
{
    return !text.isEmpty() && QStringLiteral(".!?…").contains(text.back());
}
}  // namespace

void speak(QWidget* window, const QString& text)
{
    if (!window || text.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNotification);
        return true;
    }();
    (void)installed;
    // Showing it is what the screen reader hears: the bridge reports it as coming into view.
    auto* notification = new Notification(window, text);
    notification->show();
    // The notification is the timer's context, so deleting it earlier, in windowHidden() or with
    // its window, cancels this call.
    QTimer::singleShot(Announcer::kNotificationLifeMs, notification, &QObject::deleteLater);
#endif
}

Announcer::Announcer(std::function<QWidget*()> playersWindow) : playersWindow_(std::move(playersWindow))
{
    flushTimer_.setSingleShot(true);
    QObject::connect(&flushTimer_, &QTimer::timeout, &flushTimer_, [this] { flushOnceActive(); });
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty()) return;
    // The wait is measured from the first text of a batch, so later ones cannot prolong it.
    // "Saved" then "Level 2" becomes "Saved. Level 2", while "Saved!" is followed by a blank
    // alone.
    if (pending_.isEmpty()) waiting_.start();
    else pending_ += endsASentence(pending_) ? QStringLiteral(" ") : QStringLiteral(". ");
    pending_ += text;
    flushTimer_.start(0);
}

void Announcer::flushOnceActive()
{
    QWidget* window = playersWindow_();
    if (window && !window->isActiveWindow() && waiting_.elapsed() < kActivationWaitMs) {
        flushTimer_.start(kActivationPollMs);
        return;
    }
    flush();
}

void Announcer::flush()
{
    flushTimer_.stop();
    // The text is taken out as it is handed over, so it is said once; with no window speak() drops
    // it, and with nothing pending it does nothing.
    speak(playersWindow_(), std::exchange(pending_, QString()));
}

void Announcer::windowHidden([[maybe_unused]] QWidget& window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A Notification has no meta-object of its own, so findChildren would take every widget.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<Notification*>(child)) delete child;
#endif
}

}  // namespace forms::qt
