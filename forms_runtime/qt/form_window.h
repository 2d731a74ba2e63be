#pragma once
// A form's top-level window: the controls' widgets in the core's stacking order, the drag
// outline above them, and the one place where the window's mouse input and the system's
// close requests are handed to the core.

#include "forms_runtime/form.h"
#include "forms_runtime/qt/drag_outline.h"

#include <QWidget>

class QScreen;

#include <unordered_map>

namespace forms::qt {

class QtHost;

class FormWindow : public QWidget {
public:
    FormWindow(QtHost& host, Form& form);

    Form& form() const { return form_; }
    QWidget* widgetOf(const Control& control) const;
    DragOutline& dragOutline() { return *outline_; }

    // Shows or hides the window as the form's Visible says; the first showing places it,
    // and every showing gives the focus to the first button in the tab order.
    void followVisible();
    // Hidden at the end of the program: that is no close request to pass on.
    void closeForEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void stackControls();
    void chainTabOrder();
    void placeAtDesignedPosition();
    // Where the client area's top-left corner goes for a window wanted there: moved just far
    // enough that the whole window lies on the screen's free area.
    QPoint placeOnScreen(const QScreen& screen, QPoint wanted) const;
    // The window has moved onto another screen (see followScreens()).
    void screenChanged(QScreen* screen);
    void focusFirstButton();

    QtHost& host_;
    Form& form_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    DragOutline* outline_ = nullptr;
    bool shownBefore_ = false;
    bool closingForEnd_ = false;
    bool followingScreens_ = false;
};

}  // namespace forms::qt
