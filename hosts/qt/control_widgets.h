#pragma once
// One widget per control. Each paints what its control holds at the moment it is painted,
// so a change only has to ask for a repaint of that one widget.
//
// Only buttons handle the mouse themselves. Every other widget leaves mouse events to its
// parent, so that they reach the form window, which hands them to the core: the core alone
// decides what a press, a drag or a drop means.

#include "forms_runtime/control.h"
#include "hosts/qt/accessibility.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

namespace forms::qt {

// A widget that draws a control itself; screen readers learn its role and name from the
// control (accessibility.h).
class ControlWidget : public QWidget, public ControlView {
public:
    ControlWidget(const Control& control, QWidget* parent) : QWidget(parent), ControlView(control) {}
};

class LabelWidget : public ControlWidget {
public:
    LabelWidget(const Label& label, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Label& label_;
};

class ImageWidget : public ControlWidget {
public:
    ImageWidget(const Image& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Image& image_;
};

class LineWidget : public ControlWidget {
public:
    LineWidget(const Line& line, QWidget* parent);
    // A wide line is drawn centred on its ends, so the widget reaches this far beyond them.
    int margin() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Line& line_;
};

class ShapeWidget : public ControlWidget {
public:
    ShapeWidget(const Shape& shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Shape& shape_;
};

// A group box drawn the classic way: an etched line around the box with the caption on its
// top edge, and the box filled in its own colour, since what it holds is placed from its
// top-left corner.
class FrameWidget : public QGroupBox, public ControlView {
    // A class of its own for Qt's accessibility factories, which would otherwise take it for a
    // plain group box and name it themselves.
    Q_OBJECT
public:
    FrameWidget(const Frame& frame, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A real push button, pressed by the mouse as always. Its keys are the core's: the form
// window hands them over before the button sees them.
class ButtonWidget : public QPushButton, public ControlView {
    // As for frames: the core names it, not Qt's push-button factory.
    Q_OBJECT
public:
    ButtonWidget(const CommandButton& button, QWidget* parent);
};

// The widget for a control, made inside its parent (the form window or the frame's widget);
// nullptr for a timer, which shows nothing. It is left for the caller to place and then to
// show or hide as the control's Visible says.
QWidget* createControlWidget(const Control& control, QWidget* parent);

// Where the control's widget lies in its parent, in pixels.
QRect widgetGeometry(const Control& control, const QWidget* widget);

// Brings the widget up to date with one changed property of its control.
void updateControlWidget(const Control& control, QWidget& widget, Property property);

}  // namespace forms::qt
