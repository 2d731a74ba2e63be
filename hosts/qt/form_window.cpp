#include "hosts/qt/form_window.h"

#include "forms_runtime/program.h"
#include "hosts/qt/control_widgets.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/fonts.h"
#include "hosts/qt/key_mapping.h"
#include "hosts/qt/pictures.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/window_place.h"
#include "hosts/qt/x11.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace forms::qt {

namespace {
Qt::WindowFlags windowFlagsFor(const FormDesign& design)
{
    // A tool window has no taskbar button but is still an ordinary top-level window that
    // takes the focus. On X11 it would be a utility window standing by the program, which
    // window managers keep off the pager and the window switcher too: minimised, it could not be
    // brought back (xfwm4). There the window is an ordinary one, and the window manager is
    // asked for no taskbar button alone (keepOffTaskbar).
    Qt::WindowFlags flags = design.showInTaskbar || onX11() ? Qt::Window : Qt::Tool;
    if (!design.bordered) flags |= Qt::FramelessWindowHint;
    return flags;
}

// Holding a key that moves the focus moves it on, as everywhere on the desktop; holding one
// that presses, picks up, drops or puts back does it once.
bool repeats(Key key) { return keyAction(key) == KeyAction::Forward || keyAction(key) == KeyAction::Back; }

// The application's icon would otherwise be inherited by every window.
QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}
}  // namespace

FormWindow::FormWindow(QtHost& host, Form& form)
    : QWidget(nullptr, windowFlagsFor(form.design())), FormView(form), host_(host), form_(form)
{
    const FormDesign& d = form.design();
    setObjectName(toQString(d.name));
    setWindowTitle(toQString(d.caption));
    if (!d.hasIcon) setWindowIcon(noIcon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(d.backColor));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(toQFont(Font{}));

    QSize client(toPixels(d.clientWidth), toPixels(d.clientHeight));
    // Only a bordered window lets the player resize it; the controls keep their places.
    if (d.bordered)
        resize(client);
    else
        setFixedSize(client);

    // Before the widgets exist, so that a screen reader asking about any of them is answered
    // with its control's role and name.
    installAccessibility();
    buildControls();
    // Moves with no button held reach the window too (the controls pass them up): they end a
    // drag whose release the window never saw. Keys reach the window before any control.
    setMouseTracking(true);
    installEventFilter(this);
    for (const auto& [control, widget] : widgets_) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    // Without a control to hold it, the focus rests on the window, where keys still arrive.
    setFocusPolicy(Qt::NoFocus);
    outline_ = new DragOutline(this);
    ring_ = new FocusRing(this);
    stackControls();
}

QWidget* FormWindow::widgetOf(const Control& control) const
{
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::buildControls()
{
    // Frames come before what they hold, so a frame's widget is there for its controls.
    for (const auto& control : form_.controls()) {
        QWidget* parent = this;
        if (control->container()) parent = widgetOf(*control->container());
        QWidget* widget = createControlWidget(*control, parent);
        if (!widget) continue;
        widget->setGeometry(widgetGeometry(*control, widget));
        // Shown only once placed: Qt gives a widget shown with no size of its own the size of its
        // contents, which for a button means finding its font and laying out its caption, work
        // thrown away at once and done before the window can appear.
        widget->setVisible(control->visible());
        if (control->kind() == ControlKind::CommandButton) {
            Control& button = *control;
            QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                             [this, &button] { host_.click(button); });
        }
        widgets_[control.get()] = widget;
    }
}

void FormWindow::stackControls()
{
    // Raising every widget from the bottom up leaves each parent's children in the core's
    // order: windowless controls below windowed ones, and the design's list top down.
    const auto& controls = form_.controls();
    for (bool windowed : {false, true})
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if ((*it)->windowed() == windowed)
                if (QWidget* w = widgetOf(**it)) w->raise();
    outline_->raise();
    ring_->raise();
}

void FormWindow::placeAtDesignedPosition()
{
    // Designed places are counted from the corner of the screen that shows the program's first
    // window, wherever the player has moved that one.
    QScreen* screen = host_.homeScreen();
    if (!screen) return;
    setScreen(screen);
    QPoint designed = screen->geometry().topLeft() + QPoint(toPixels(form_.design().left), toPixels(form_.design().top));
    setGeometry(QRect(placeOnScreen(*screen, designed), size()));
}

QPoint FormWindow::placeOnScreen(const QScreen& screen, QPoint wanted) const
{
    // The geometry of a top-level widget is that of its client area, as the design gives it. The
    // frame's margins are known once some window has been framed; before that only the client
    // area is kept on the screen.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return placeWithin(QRect(wanted, size()), frame, screen.availableGeometry());
}

void FormWindow::screenChanged(QScreen* screen)
{
    if (!screen) return;
    // The window system keeps a moved window's size in device pixels, so at another scale the
    // screen would show a window too small for its controls, or draw them into a corner of one
    // too large. This signal comes before Qt takes the new scale into the window's size: size()
    // is still the one in logical pixels the window had, and it is given back once Qt has
    // taken the new scale in.
    QSize kept = size();
    // Everything the controls show, in the copies for this screen, decoded before they are drawn
    // there. A larger copy that cannot be decoded gives way to the ordinary picture, which was
    // checked when the screen was created.
    preloadFormPictures(form_.design(), screen->devicePixelRatio());
    QTimer::singleShot(0, this, [this, kept, screen = QPointer<QScreen>(screen)] {
        if (!screen || this->screen() != screen) return;  // moved on again meanwhile
        resize(kept);
        // Larger now, it may reach past the screen, even back onto the one it came from, which
        // would shrink it again: it is kept on the screen it moved to.
        QPoint place = placeOnScreen(*screen, geometry().topLeft());
        if (place != geometry().topLeft()) setGeometry(QRect(place, size()));
    });
}

void FormWindow::followVisible()
{
    if (!form_.visible()) {
        hide();
        return;
    }
    if (!shownBefore_) placeAtDesignedPosition();
    if (!form_.design().showInTaskbar) keepOffTaskbar(*this);
    show();
    // The native window exists from the first showing on.
    if (!followingScreens_ && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &FormWindow::screenChanged);
        followingScreens_ = true;
    }
    activateWindow();
    // The core gave the form its first focus as it was shown, perhaps before the window was.
    showFocus(form_.focus());
    shownBefore_ = true;
}

void FormWindow::showFocus(Control* focused)
{
    QWidget* target = focused ? widgetOf(*focused) : this;
    if (!target) target = this;
    if (focusWidget() != target || QApplication::focusWidget() != target) {
        mirroringFocus_ = true;
        // Not as a Tab: Qt's style would draw its own thin focus frame beside the ring.
        target->setFocus(Qt::OtherFocusReason);
        mirroringFocus_ = false;
    }
    updateFocusRing();
}

void FormWindow::updateFocusRing()
{
    const Control* marked = nullptr;
    if (host_.keyboardUsed()) {
        Control* target = form_.program().keyboardDropTarget();
        marked = target && &target->form() == &form_ ? target : form_.focus();
    }
    QWidget* widget = marked && marked->shown() ? widgetOf(*marked) : nullptr;
    ring_->mark(widget ? QRect(widget->mapTo(this, QPoint(0, 0)), widget->size()) : QRect());
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return keyEvent(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (watched != this && !mirroringFocus_)
            if (auto* view = dynamic_cast<ControlView*>(watched))
                focusIn(view->control(), static_cast<QFocusEvent*>(event)->reason());
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Every key the core knows is the core's, pressed on whichever widget: a button must not
// click on Space's release, nor an arrow move Qt's focus.
bool FormWindow::keyEvent(QKeyEvent& event)
{
    std::optional<Key> key = keyOf(event);
    if (!key) return false;
    if (event.type() == QEvent::KeyPress && (!event.isAutoRepeat() || repeats(*key))) host_.key(form_, *key);
    return true;
}

void FormWindow::focusIn(const Control& control, Qt::FocusReason reason)
{
    // Qt gave a widget the focus by itself. A click on a button does, as it always has: the
    // core is asked to follow, and refuses a control that takes no focus now. The window
    // coming back into use may land on any widget of Qt's own chain: that is not the
    // player's choice, and the core's focus stays.
    if (reason != Qt::ActiveWindowFocusReason) host_.focusControl(const_cast<Control&>(control));
    if (form_.focus() == &control) return;
    // Not from inside Qt's own focus change, and never under a held button: taking the focus
    // from a button being pressed would let it up without its click.
    QTimer::singleShot(0, this, [this] {
        if (QApplication::mouseButtons() == Qt::NoButton) showFocus(form_.focus());
    });
}

void FormWindow::closeForEnd()
{
    closingForEnd_ = true;
    close();
}

// Only the left button presses, drags and clicks.
void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) host_.press(form_, event->position());
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move with the button up while the core holds a drag: its release went elsewhere.
    if (event->buttons() & Qt::LeftButton)
        host_.move(form_, event->position());
    else
        host_.hover(form_, event->position());
}

void FormWindow::changeEvent(QEvent* event)
{
    // Another window took the activation (another program, the window manager's switcher):
    // the release of a held button may go to it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) host_.grabLost(form_);
    if (event->type() == QEvent::WindowStateChange && !form_.design().showInTaskbar && isVisible())
        listOnTaskbarWhileMinimised(*this, isMinimized());
    QWidget::changeEvent(event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) host_.release(form_, event->position());
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close box, Alt+F4 or the window manager: a program must not run on with no window
    // the player can see, so this ends it, whatever other screens exist hidden.
    if (!closingForEnd_) host_.systemClosed(form_);
}

}  // namespace forms::qt
