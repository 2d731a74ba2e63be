#pragma once
// A form's top-level window: the controls' widgets in the core's stacking order, the drag
// outline and the focus ring above them, and the one place where the window's mouse and key
// input and the system's close requests are handed to the core.
//
// The keyboard focus is the core's: the window hands every key the core knows to it before
// any widget sees it, and puts Qt's focus where the core says, so that what a screen reader
// hears as focused is what the core holds. Qt's own tab chain never runs.

#include "forms_runtime/form.h"
#include "hosts/qt/accessibility.h"
#include "hosts/qt/drag_outline.h"
#include "hosts/qt/focus_ring.h"

#include <QWidget>

class QScreen;
class QKeyEvent;

#include <unordered_map>

namespace forms::qt {

class QtHost;

class FormWindow : public QWidget, public FormView {
public:
    FormWindow(QtHost& host, Form& form);

    Form& form() const { return form_; }
    QWidget* widgetOf(const Control& control) const;
    DragOutline& dragOutline() { return *outline_; }
    const FocusRing& focusRing() const { return *ring_; }

    // Shows or hides the window as the form's Visible says; the first showing places it.
    void followVisible();
    // Puts Qt's focus on the control the core gave it to (on the window itself for none).
    void showFocus(Control* focused);
    // Marks the control with the focus, or the place a picture held by the keyboard would
    // drop on, once the player has used the keyboard; a player of the mouse alone sees none.
    void updateFocusRing();
    // Hidden at the end of the program: that is no close request to pass on.
    void closeForEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt moves the focus on by itself when the focused widget is hidden; the core does that.
    bool focusNextPrevChild(bool) override { return true; }

private:
    void buildControls();
    void stackControls();
    void placeAtDesignedPosition();
    // Where the client area's top-left corner goes for a window wanted there: moved just far
    // enough that the whole window lies on the screen's free area.
    QPoint placeOnScreen(const QScreen& screen, QPoint wanted) const;
    // The window has moved onto another screen (see followScreens()).
    void screenChanged(QScreen* screen);
    bool keyEvent(QKeyEvent& event);
    void focusIn(const Control& control, Qt::FocusReason reason);

    QtHost& host_;
    Form& form_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    DragOutline* outline_ = nullptr;
    FocusRing* ring_ = nullptr;
    bool mirroringFocus_ = false;
    bool shownBefore_ = false;
    bool closingForEnd_ = false;
    bool followingScreens_ = false;
};

}  // namespace forms::qt
