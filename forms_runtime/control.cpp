/*
 * Keeps the state of a form's controls and reports changes to the program. Setters store the new
 * value before calling changed, so whoever is told already reads the new state. Position and
 * visibility are kept relative to the container; formRect and shown climb the containers for the
 * effective values. The accessible name follows the caption until a name is given explicitly.
 */
#include "forms_runtime/control.h"

#include "forms_runtime/form.h"
#include "forms_runtime/errors.h"
#include "forms_runtime/program.h"

#include <algorithm>
#include <cmath>

namespace forms {

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Line: return "Line";
    case ControlKind::Shape: return "Shape";
    }
    return "?";
}

namespace {
// A line's box is the rectangle its two ends span.
Rect designedBox(const ControlDesign& d)
{
    if (d.kind != ControlKind::Line) return {d.left, d.top, d.width, d.height};
    // A line from (300, 500) to (100, 200) gets left 100, top 200, width 200 and height 300,
    // whichever end comes first.
    return {std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::fabs(d.x2 - d.x1), std::fabs(d.y2 - d.y1)};
}

bool isCaptioned(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::Frame;
}
}  // namespace

Control::Control(Form& form, const ControlDesign& design, Frame* container)
    : form_(form), design_(design), container_(container), name_(design.name), visible_(design.visible)
{
    // The fields are set directly, not through setGeometry, so the program is not notified about a
    // control still being built.
    Rect box = designedBox(design);
    left_ = box.left;
    top_ = box.top;
    width_ = box.width;
    height_ = box.height;
    if (isCaptioned(design.kind)) accessibleName_ = design.caption;
}

void Control::setVisible(bool visible)
{
    if (kind() == ControlKind::Timer) throw RuntimeError("Timer has no Visible");
    // This is the control's own flag. Inside a hidden container it may be true while shown() is
    // false.
    visible_ = visible;
    changed(Property::Visible);
}

bool Control::shown() const { return visible_ && (!container_ || container_->shown()); }

Rect Control::formRect() const
{
    Rect r{left_, top_, width_, height_};
    if (container_) {
        // The container's rectangle is already in form coordinates, so nesting adds up: a control
        // at (10, 20) in a frame at (100, 200) lies at (110, 220). The size is not clipped to the
        // frame.
        Rect outer = container_->formRect();
        r.left += outer.left;
        r.top += outer.top;
    }
    return r;
}

bool Control::takesMouse() const
{
    switch (kind()) {
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Timer: return false;
    default: return true;
    }
}

bool Control::takesFocus() const
{
    if (!shown()) return false;
    switch (kind()) {
    case ControlKind::CommandButton: return true;
    // An image takes focus only in drag mode 1, and a label only while it has a click handler.
    case ControlKind::Image: return static_cast<const Image&>(*this).dragMode() == 1;
    case ControlKind::Label: return static_cast<bool>(click_);
    default: return false;
    }
}

void Control::setAccessibleName(std::string name)
{
    // Set before the comparison below, so giving a name equal to the present one still stops later
    // captions from replacing it.
    named_ = true;
    // A fixed name replaces a computed one; otherwise the next refreshName would overwrite it.
    nameFunction_ = nullptr;
    if (name == accessibleName_) return;
    accessibleName_ = std::move(name);
    changed(Property::AccessibleName);
}

void Control::nameBy(std::function<std::string()> name)
{
    named_ = true;
    nameFunction_ = std::move(name);
    refreshName();
}

void Control::refreshName()
{
    // The function is run just when this is called, so a change in what it reads shows up only
    // after another refreshName.
    if (!nameFunction_) return;
    std::string name = nameFunction_();
    if (name == accessibleName_) return;
    accessibleName_ = std::move(name);
    changed(Property::AccessibleName);
}

void Control::setDefaultName(std::string_view name)
{
    if (named_ || name == accessibleName_) return;
    accessibleName_ = name;
    changed(Property::AccessibleName);
}

void Control::changed(Property property) { form_.program().controlChanged(*this, property); }

void Control::setGeometry(Twips left, Twips top)
{
    left_ = left;
    top_ = top;
    changed(Property::Geometry);
}

Captioned::Captioned(Form& form, const ControlDesign& design, Frame* container)
    : Control(form, design, container), caption_(design.caption)
{
}

void Captioned::setCaption(std::string_view caption)
{
    caption_ = caption;
    changed(Property::Caption);
    // Comes after the caption's own notice and has no effect once setAccessibleName or nameBy has
    // been used.
    setDefaultName(caption_);
}

Image::Image(Form& form, const ControlDesign& design, Frame* container)
    : Control(form, design, container), picture_{design.picture}, dragMode_(design.dragMode)
{
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    changed(Property::Picture);
}

void Image::setDragMode(int mode)
{
    // Checked before anything is stored, so a refused mode leaves the old one in force.
    if (mode != 0 && mode != 1) throw RuntimeError("DragMode must be 0 or 1");
    dragMode_ = mode;
    changed(Property::DragMode);
}

Timer::Timer(Form& form, const ControlDesign& design, Frame* container)
    : Control(form, design, container), enabled_(false)
{
    // With an interval of zero a timer would be due the moment it was enabled.
    if (design.interval <= 0) throw DesignError("Timer " + name() + " needs a positive Interval");
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a running timer does not restart its wait; it has to be disabled first.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Set before both notices, so the program finds the new due time: enabled at 1000 with an
    // interval of 50, the timer is due at 1050.
    if (enabled) due_ = form().program().now() + interval();
    changed(Property::Enabled);
    form().program().timerEnabledChanged(*this);
}

}  // namespace forms
