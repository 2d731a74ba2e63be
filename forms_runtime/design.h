#pragma once
// A screen's design as data: its window and every control with the properties it starts with.

#include "forms_runtime/types.h"

#include <optional>
#include <span>
#include <string_view>

namespace forms {

// One control of a form. Fields not named in a design keep these defaults.
struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view caption{};
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string_view container{};  // the Frame holding it; places are then relative to the frame
    Font font{};
    Color foreColor = systemColor(SystemColor::ButtonText);
    Color backColor = systemColor(SystemColor::ButtonFace);
    bool transparent = false;  // labels: only the text is painted, what lies below shows around it
    Alignment alignment = Alignment::Left;
    bool border = false;  // a single dark line around the control
    int dragMode = 0;
    std::string_view tag{};
    std::string_view picture{};
    bool stretch = false;
    int tabIndex = -1;
    // A control the player alone may give the focus to (Tab, the arrows, the mouse), such as
    // one that ends the program: when the focus moves on by itself (the control holding it
    // has left the chain) and would land here, it goes to the control named here instead.
    std::string_view passesFocusTo{};
    int interval = 0;  // timers, in milliseconds; a timer starts disabled
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
    int borderWidth = 1;                   // lines and shapes, in pixels
    Color borderColor = systemColor(SystemColor::WindowText);
    ShapeKind shape = ShapeKind::Rectangle;
    Color fillColor = rgb(0, 0, 0);
    bool filled = false;  // shapes: painted inside with fillColor; otherwise only the border is drawn
};

// A picture held by a form apart from its controls, named like a control so that
// scenarios can refer to it.
struct StoredPicture {
    std::string_view name;
    std::string_view resource;
};

// A form: its window and its controls. Controls are listed topmost first; buttons and
// frames are drawn above every other control whatever their place in the list.
struct FormDesign {
    std::string_view name;
    std::string_view caption;
    Twips clientWidth = 0, clientHeight = 0;
    Twips left = 0, top = 0;  // the client area's designed place on the screen
    bool bordered = true;     // false: no title bar, no border, cannot be moved or resized
    bool showInTaskbar = true;
    bool hasIcon = true;
    Color backColor = systemColor(SystemColor::ButtonFace);
    std::span<const ControlDesign> controls{};
    std::span<const StoredPicture> pictureStore{};
};

// The picture an Image of the design holds as designed, or one of the form's stored
// pictures; nothing for a name that is neither.
std::optional<Picture> designedPicture(const FormDesign& design, std::string_view name);

}  // namespace forms
