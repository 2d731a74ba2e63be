#pragma once
// The controls a form holds. Each keeps its properties and tells the host of every change.

#include "forms_runtime/design.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace forms {

class Form;
class Frame;

using Handler = std::function<void()>;
using DropHandler = std::function<void(class Control& source)>;

struct Rect {
    Twips left = 0, top = 0, width = 0, height = 0;
    bool contains(Twips x, Twips y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

class Control {
public:
    Control(Form& form, const ControlDesign& design, Frame* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return design_.kind; }
    const ControlDesign& design() const { return design_; }
    Form& form() const { return form_; }
    Frame* container() const { return container_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible itself and inside a visible frame: drawn, and able to take the mouse.
    bool shown() const;

    Twips left() const { return left_; }
    Twips top() const { return top_; }
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    // The control's box in the form's client area.
    Rect formRect() const;

    // The designed Tag text.
    std::string_view tag() const { return design_.tag; }

    // Windowed controls (buttons, frames) lie above all others.
    bool windowed() const { return kind() == ControlKind::CommandButton || kind() == ControlKind::Frame; }
    // Lines, shapes and timers let the mouse through to what lies below.
    bool takesMouse() const;

    // In the tab chain now: a shown button, a shown picture that may be dragged now, a shown
    // label with a Click handler.
    bool takesFocus() const;

    // What a screen reader says for the control; empty for decoration it should pass over.
    // A captioned control is named by its caption until the game names it.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name);
    // A name that follows the state: the runtime asks again whenever a caption or a picture on
    // the control's form changes, so no handler has to write the name after its changes.
    void nameBy(std::function<std::string()> name);
    // Asks a name function again; true if the name changed.
    void refreshName();

    const Handler& clickHandler() const { return click_; }
    const DropHandler& dropHandler() const { return drop_; }
    void setClickHandler(Handler h) { click_ = std::move(h); }
    void setDropHandler(DropHandler h) { drop_ = std::move(h); }

protected:
    void changed(Property property);
    void setGeometry(Twips left, Twips top);
    // The name a captioned control has while the game has given it none.
    void setDefaultName(std::string_view name);

private:
    Form& form_;
    const ControlDesign& design_;
    Frame* container_;
    std::string name_;
    bool visible_;
    Twips left_, top_, width_, height_;
    Handler click_;
    DropHandler drop_;
    std::string accessibleName_;
    bool named_ = false;  // by the game: the caption no longer names it
    std::function<std::string()> nameFunction_;
};

// A control with a text: labels, buttons and frames.
class Captioned : public Control {
public:
    Captioned(Form& form, const ControlDesign& design, Frame* container);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string_view caption);

private:
    std::string caption_;
};

class CommandButton : public Captioned {
    using Captioned::Captioned;
};

class Label : public Captioned {
    using Captioned::Captioned;
};

class Frame : public Captioned {
    using Captioned::Captioned;
};

class Image : public Control {
public:
    Image(Form& form, const ControlDesign& design, Frame* container);

    Picture picture() const { return picture_; }
    void setPicture(const Picture& picture);
    int dragMode() const { return dragMode_; }
    void setDragMode(int mode);
    // Moves the picture; its size never changes.
    void move(Twips left, Twips top) { setGeometry(left, top); }
    // What a screen reader is told when the keyboard picks the picture up; nothing when empty.
    const std::string& pickUpNews() const { return pickUpNews_; }
    void setPickUpNews(std::string news) { pickUpNews_ = std::move(news); }

private:
    Picture picture_;
    int dragMode_;
    std::string pickUpNews_;
};

class Timer : public Control {
public:
    Timer(Form& form, const ControlDesign& design, Frame* container);

    bool enabled() const { return enabled_; }
    // Enabling schedules the first tick one interval from now; enabling a running timer
    // changes nothing, so its animation goes on as it was.
    void setEnabled(bool enabled);
    int interval() const { return design().interval; }

    double due() const { return due_; }
    void scheduleAt(double due) { due_ = due; }

    const Handler& tickHandler() const { return tick_; }
    void setTickHandler(Handler h) { tick_ = std::move(h); }

private:
    bool enabled_;
    double due_ = 0;
    Handler tick_;
};

class Line : public Control {
    using Control::Control;
};

class Shape : public Control {
    using Control::Control;
};

}  // namespace forms
