#include "hosts/qt/control_widgets.h"

#include "forms_runtime/spoken_role.h"
#include "hosts/qt/conversions.h"
#include "hosts/qt/fonts.h"
#include "hosts/qt/pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace forms::qt {

namespace {
Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

void setUpWidget(QWidget& widget, const Control& control)
{
    widget.setObjectName(QString::fromStdString(control.name()));
    widget.setFont(toQFont(control.design().font));
    // The core moves the focus; Qt only has to be able to hold it on whatever the core may
    // give it to (and a screen reader reads it as focusable). A click never moves it to a
    // picture or a label, as it never did.
    if (mayTakeFocus(control) && control.kind() != ControlKind::CommandButton) widget.setFocusPolicy(Qt::TabFocus);
}
}  // namespace

LabelWidget::LabelWidget(const Label& label, QWidget* parent) : ControlWidget(label, parent), label_(label)
{
    setUpWidget(*this, label);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ControlDesign& d = label_.design();
    if (!d.transparent) painter.fillRect(rect(), toQColor(d.backColor));
    painter.setPen(toQColor(d.foreColor));
    // The caption breaks at blanks inside the box; what does not fit is cut off at its edges.
    painter.drawText(rect(), static_cast<int>(toQtAlignment(d.alignment) | Qt::AlignTop | Qt::TextWordWrap),
                     QString::fromStdString(label_.caption()));
}

ImageWidget::ImageWidget(const Image& image, QWidget* parent) : ControlWidget(image, parent), image_(image)
{
    setUpWidget(*this, image);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ControlDesign& d = image_.design();
    QRect inside = d.border ? rect().adjusted(1, 1, -1, -1) : rect();
    if (d.stretch) {
        // A stretched picture covers the whole box, and the border is drawn over its edge:
        // a view source made at the box's size then lands pixel for pixel.
        QPixmap pixmap = stretchedPixmapFor(image_.picture(), size(), devicePixelRatioF());
        if (!pixmap.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), pixmap);
        }
    } else if (QPixmap pixmap = pixmapFor(image_.picture(), devicePixelRatioF()); !pixmap.isNull()) {
        painter.save();
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), pixmap);
        painter.restore();
    }
    if (d.border) {
        painter.setPen(QPen(toQColor(systemColor(SystemColor::WindowText)), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

LineWidget::LineWidget(const Line& line, QWidget* parent) : ControlWidget(line, parent), line_(line)
{
    setUpWidget(*this, line);
}

int LineWidget::margin() const { return line_.design().borderWidth / 2 + 1; }

void LineWidget::paintEvent(QPaintEvent*)
{
    const ControlDesign& d = line_.design();
    QPainter painter(this);
    painter.setPen(QPen(toQColor(d.borderColor), std::max(1, d.borderWidth), Qt::SolidLine, Qt::RoundCap));
    // Lines never move: their ends are the designed ones, in this widget's own pixels.
    int m = margin();
    auto end = [&](Twips x, Twips y) {
        return QPointF(toPixels(x) - toPixels(std::min(d.x1, d.x2)) + m, toPixels(y) - toPixels(std::min(d.y1, d.y2)) + m);
    };
    painter.drawLine(end(d.x1, d.y1), end(d.x2, d.y2));
}

ShapeWidget::ShapeWidget(const Shape& shape, QWidget* parent) : ControlWidget(shape, parent), shape_(shape)
{
    setUpWidget(*this, shape);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    const ControlDesign& d = shape_.design();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int width = std::max(1, d.borderWidth);
    painter.setPen(QPen(toQColor(d.borderColor), width));
    painter.setBrush(d.filled ? QBrush(toQColor(d.fillColor)) : Qt::NoBrush);
    // The border lies inside the box: a shape never paints outside its place.
    QRectF box = QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    if (d.shape == ShapeKind::Oval)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

FrameWidget::FrameWidget(const Frame& frame, QWidget* parent)
    : QGroupBox(QString::fromStdString(frame.caption()), parent), ControlView(frame)
{
    setUpWidget(*this, frame);
    setFocusPolicy(Qt::NoFocus);
    // A frame is a window of its own: it hides whatever windowless control lies under it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(frame.design().backColor));
    setPalette(palette);
    setAutoFillBackground(true);
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QFontMetrics metrics(font());
    int lineY = metrics.height() / 2;
    // Etched: a shadow line with a light line just inside it.
    QRect box = rect().adjusted(0, lineY, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    QRect caption(7, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

// A group box keeps left presses for itself; the form must see them.
void FrameWidget::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void FrameWidget::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void FrameWidget::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }

ButtonWidget::ButtonWidget(const CommandButton& button, QWidget* parent)
    : QPushButton(QString::fromStdString(button.caption()), parent), ControlView(button)
{
    setUpWidget(*this, button);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

QWidget* createControlWidget(const Control& control, QWidget* parent)
{
    switch (control.kind()) {
    case ControlKind::CommandButton: return new ButtonWidget(static_cast<const CommandButton&>(control), parent);
    case ControlKind::Label: return new LabelWidget(static_cast<const Label&>(control), parent);
    case ControlKind::Image: return new ImageWidget(static_cast<const Image&>(control), parent);
    case ControlKind::Frame: return new FrameWidget(static_cast<const Frame&>(control), parent);
    case ControlKind::Line: return new LineWidget(static_cast<const Line&>(control), parent);
    case ControlKind::Shape: return new ShapeWidget(static_cast<const Shape&>(control), parent);
    case ControlKind::Timer: return nullptr;
    }
    return nullptr;
}

QRect widgetGeometry(const Control& control, const QWidget* widget)
{
    QRect box = toPixelRect(control.left(), control.top(), control.width(), control.height());
    if (auto* line = dynamic_cast<const LineWidget*>(widget)) {
        int m = line->margin();
        box.adjust(-m, -m, m, m);
    }
    return box;
}

void updateControlWidget(const Control& control, QWidget& widget, Property property)
{
    switch (property) {
    case Property::Visible: widget.setVisible(control.visible()); break;
    case Property::Caption: {
        QString caption = QString::fromStdString(static_cast<const Captioned&>(control).caption());
        if (auto* button = dynamic_cast<QPushButton*>(&widget))
            button->setText(caption);
        else if (auto* frame = dynamic_cast<QGroupBox*>(&widget))
            frame->setTitle(caption);
        else
            widget.update();
        break;
    }
    case Property::Picture: widget.update(); break;
    case Property::AccessibleName: accessibleNameChanged(widget); break;
    // Only pictures move, and a move keeps the size.
    case Property::Geometry: widget.move(widgetGeometry(control, &widget).topLeft()); break;
    // Whether a press starts a drag is the core's decision; nothing shows it.
    case Property::DragMode:
    case Property::Enabled: break;
    }
}

}  // namespace forms::qt
