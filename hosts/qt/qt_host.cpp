#include "hosts/qt/qt_host.h"

#include "forms_runtime/errors.h"
#include "forms_runtime/program.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/control_widgets.h"
#include "hosts/qt/form_window.h"
#include "hosts/qt/message_box.h"
#include "hosts/qt/pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms::qt {

namespace {
// Windows open on the primary screen, so its pictures are the ones to decode ahead.
qreal primaryPixelRatio()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

QtHost::QtHost() : clock_([this](double now) { tick(now); }), announcer_([this] { return playersWindow(); }) {}

QtHost::~QtHost()
{
    program_ = nullptr;
    clock_.stop();
}

FormWindow* QtHost::windowOf(const Form& form) const
{
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtHost::window(std::string_view form) const
{
    Form* f = program_ ? program_->findForm(form) : nullptr;
    return f ? windowOf(*f) : nullptr;
}

QWidget* QtHost::widget(std::string_view form, std::string_view control) const
{
    Form* f = program_ ? program_->findForm(form) : nullptr;
    if (!f) return nullptr;
    Control* c = f->find(control);
    return c ? windowOf(*f)->widgetOf(*c) : nullptr;
}

QImage QtHost::grab(std::string_view form) const
{
    QWidget* w = window(form);
    return w ? w->grab().toImage() : QImage();
}

QRect QtHost::dragOutline(std::string_view form) const
{
    auto* w = static_cast<FormWindow*>(window(form));
    if (!w || !w->dragOutline().active()) return {};
    return w->dragOutline().outline();
}

QRect QtHost::focusRing(std::string_view form) const
{
    auto* w = static_cast<FormWindow*>(window(form));
    return w ? w->focusRing().marked() : QRect();
}

QWidget* QtHost::visibleWindow() const
{
    for (const auto& [form, window] : windows_)
        if (window->isVisible()) return window.get();
    return nullptr;
}

// Every message box, the runtime's error report too, holds the core's clock.
bool QtHost::clockHeld() const { return !program_ || program_->modal(); }

void QtHost::catchUpClock()
{
    if (!clockHeld()) program_->advanceTo(clock_.now(), true);
}

void QtHost::press(Form& form, QPointF at)
{
    if (!program_) return;
    catchUpClock();
    program_->press(form, toTwips(at.x()), toTwips(at.y()));
}

void QtHost::move(Form& form, QPointF at)
{
    if (program_) program_->move(form, toTwips(at.x()), toTwips(at.y()));
}

void QtHost::release(Form& form, QPointF at)
{
    if (!program_) return;
    catchUpClock();
    program_->release(form, toTwips(at.x()), toTwips(at.y()));
}

void QtHost::hover(Form& form, QPointF at)
{
    if (program_) program_->hover(form, toTwips(at.x()), toTwips(at.y()));
}

void QtHost::grabLost(Form& form)
{
    if (program_) program_->mouseGrabLost(form);
}

void QtHost::click(Control& button)
{
    if (!program_) return;
    catchUpClock();
    program_->click(button);
}

void QtHost::key(Form& form, Key key)
{
    if (!program_) return;
    catchUpClock();
    bool firstKey = !keyboardUsed_;
    keyboardUsed_ = true;
    program_->key(form, key);
    // The first key marks the focus where it stands, even where the key did not move it.
    if (firstKey) updateFocusRings();
}

void QtHost::focusControl(Control& control)
{
    if (program_) program_->focusControl(control);
}

void QtHost::updateFocusRings()
{
    for (const auto& [form, window] : windows_) window->updateFocusRing();
}

void QtHost::systemClosed(Form& form)
{
    if (program_) program_->closeRequested(form);
}

namespace {
// The window id of a top-level widget, or 0 while it has no native window: winId() itself
// would make one.
WId nativeId(const QWidget& widget) { return widget.windowHandle() ? widget.windowHandle()->winId() : 0; }
}  // namespace

void QtHost::windowDestroyed(WId window)
{
    if (window == 0) return;
    // A message box destroyed from outside counts as answered: OK is its only answer, so the
    // handler that opened it goes on, and the clock with it.
    for (QMessageBox* box : openBoxes_)
        if (nativeId(*box) == window) {
            box->done(QMessageBox::Ok);
            return;
        }
    // Any other window of the game: no process may outlive its windows, so it ends the
    // program as a close request does.
    if (FormWindow* w = formWindowWithId(window)) systemClosed(w->form());
}

FormWindow* QtHost::formWindowWithId(WId window) const
{
    if (window == 0) return nullptr;
    for (const auto& [form, w] : windows_)
        if (nativeId(*w) == window) return w.get();
    return nullptr;
}

void QtHost::closeRequested(WId window)
{
    // A request to close a message box is Qt's to answer (it closes the box, as OK does).
    if (FormWindow* w = formWindowWithId(window)) systemClosed(w->form());
}

void QtHost::formCreated(Form& form)
{
    // Every picture of the screen is decoded before any widget of it exists. A picture that
    // cannot be shown stops the program here with its name, by the runtime's own report of a
    // failing call, rather than as a blank or half-drawn screen; the error also unwinds the
    // screen's Load and whatever handler was showing it.
    QString broken = preloadFormPictures(form.design(), primaryPixelRatio());
    if (!broken.isEmpty()) throw RuntimeError(broken.toStdString());
    auto& window = windows_[&form];
    window = std::make_unique<FormWindow>(*this, form);
    if (!firstWindow_) firstWindow_ = window.get();
}

QScreen* QtHost::homeScreen() const
{
    if (firstWindow_ && firstWindow_->screen()) return firstWindow_->screen();
    return QGuiApplication::primaryScreen();
}

void QtHost::formVisibilityChanged(Form& form)
{
    FormWindow* w = windowOf(form);
    if (!w) return;
    if (!form.visible()) Announcer::windowHidden(*w);
    w->followVisible();
}

void QtHost::controlChanged(Control& control, Property property)
{
    FormWindow* w = windowOf(control.form());
    if (!w) return;  // a Load handler may change controls before the window exists
    if (QWidget* widget = w->widgetOf(control)) updateControlWidget(control, *widget, property);
    // The ring follows the control it marks when it moves or goes out of sight.
    if (property == Property::Geometry || property == Property::Visible) w->updateFocusRing();
}

void QtHost::showMessage(std::string_view caption, std::string_view text)
{
    // The news that led to the box is said before the box is read.
    announcer_.flush();
    MessageBox box(toQString(caption), toQString(text), visibleWindow());
    QTimer watch;
    if (messageWatcher_) {
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, &box, [this, &box] { messageWatcher_(box); });
        watch.start(0);
    }
    openBoxes_.push_back(&box);
    box.exec();
    openBoxes_.pop_back();
    // The screen behind the box is asked for the activation back: openbox gives the focus on
    // to no window kept off the taskbar, and the keys would go to openbox's own window, with
    // no way back for a player of the keyboard. Qt then gives the focus to the widget of the
    // core's focus, which it kept.
    if (program_ && !program_->ended())
        if (QWidget* shown = visibleWindow()) shown->activateWindow();
    // The clock slept while the box was open; the core now lets the timers go on, once the
    // handler that opened the box has finished.
    clock_.wakeAt(program_ ? program_->nextTimerDue() : std::nullopt);
}

void QtHost::dragStarted(Image& source, Twips grabX, Twips grabY)
{
    FormWindow* w = windowOf(source.form());
    if (!w) return;
    Rect r = source.formRect();
    w->dragOutline().start(toPixelRect(r.left, r.top, r.width, r.height), QPoint(toPixels(grabX), toPixels(grabY)));
    dragWindow_ = w;
    w->updateFocusRing();
}

void QtHost::dragMoved(Form& form, Twips x, Twips y)
{
    if (FormWindow* w = windowOf(form)) {
        w->dragOutline().follow(QPoint(toPixels(x), toPixels(y)));
        // A picture held by the keyboard moved on to another target: the ring goes with it.
        w->updateFocusRing();
    }
}

void QtHost::dragEnded()
{
    if (dragWindow_) {
        dragWindow_->dragOutline().stop();
        dragWindow_->updateFocusRing();
    }
    dragWindow_ = nullptr;
}

void QtHost::focusChanged(Form& form, Control* focused)
{
    if (FormWindow* w = windowOf(form)) w->showFocus(focused);
}

void QtHost::announce(std::string_view text) { announcer_.announce(toQString(text)); }

QWidget* QtHost::playersWindow() const
{
    // The active screen, or else the one shown: while a screen passes to another, the one
    // hidden may still be the active window for a moment.
    QWidget* active = QApplication::activeWindow();
    if (dynamic_cast<FormWindow*>(active) && active->isVisible()) return active;
    return visibleWindow();
}

void QtHost::timersChanged()
{
    // While a message box is open no tick may run; showMessage arms the clock again.
    if (clockHeld()) return;
    clock_.wakeAt(program_->nextTimerDue());
}

void QtHost::tick(double now)
{
    if (clockHeld()) return;
    program_->advanceTo(now, true);
}

void QtHost::programEnded()
{
    clock_.stop();
    dragEnded();
    // Every window at once, before anything else is drawn; a box still open is answered.
    for (const auto& [form, window] : windows_) window->closeForEnd();
    for (QMessageBox* box : openBoxes_) box->done(QMessageBox::Ok);
    if (quitWhenEnded_) QCoreApplication::exit(0);
}

std::uint32_t QtHost::clockSeed() { return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace forms::qt
