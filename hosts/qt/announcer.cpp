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

QAccessibleInterface* accessibleNotification(const QString&, QObject* object)
{
    if (auto* notification = dynamic_cast<Notification*>(object)) return new NotificationAccessible(notification);
    return nullptr;
}
#endif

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
    QTimer::singleShot(Announcer::kNotificationLifeMs, notification, &QObject::deleteLater);
#endif
}

Announcer::Announcer()
{
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    QObject::connect(&flushTimer_, &QTimer::timeout, &flushTimer_, [this] { flush(); });
}

void Announcer::announce(QWidget* window, const QString& text)
{
    if (text.isEmpty()) return;
    if (!pending_.isEmpty()) pending_ += endsASentence(pending_) ? QStringLiteral(" ") : QStringLiteral(". ");
    pending_ += text;
    window_ = window;
    flushTimer_.start();
}

void Announcer::flush()
{
    flushTimer_.stop();
    QString text = std::exchange(pending_, QString());
    speak(window_, text);
    window_ = nullptr;
}

}  // namespace forms::qt
