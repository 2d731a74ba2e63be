/*
 * Builds a form's design as JSON by appending straight to strings, with no tree in between.
 * designJson walks the controls in list order, controlJson writes one object for each, and
 * finished objects are nested through raw(). A control refers to its container by its place in
 * that same list, so the order of the array carries meaning. Lengths in twips become whole pixels
 * on the way out, and colours become hex strings.
 */
#include "hosts/web/design_json.h"

#include "forms_runtime/form.h"
#include "forms_runtime/spoken_role.h"
#include "hosts/web/pixels.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace forms::web {

namespace {
// Writes one JSON object, field by field; the values are the game's own texts and numbers.
class JsonObject {
public:
    JsonObject& text(std::string_view key, std::string_view value)
    {
        name(key);
        quote(value);
        return *this;
    }
    JsonObject& number(std::string_view key, double value)
    {
        name(key);
        // Ten significant digits keep whole numbers of that length free of a point or exponent:
        // 497 is written as 497. Sign, digits, point and exponent all fit in the 32 bytes.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        out_ += buffer;
        return *this;
    }
    JsonObject& flag(std::string_view key, bool value)
    {
        name(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    // A value already written as JSON.
    JsonObject& raw(std::string_view key, std::string_view json)
    {
        // The value goes in unquoted and unchecked, so it has to be complete JSON; fontJson's
        // object and the controls array come this way.
        name(key);
        out_ += json;
        return *this;
    }
    // Returns a closed copy and leaves out_ open. With no fields the result is {}.
    std::string done() { return out_ + "}"; }

private:
    void name(std::string_view key)
    {
        // out_ starts as the opening brace alone, so a size of 1 means no field has been written
        // and no comma is due.
        out_ += out_.size() > 1 ? "," : "";
        quote(key);
        out_ += ':';
    }
    void quote(std::string_view value)
    {
        out_ += '"';
        for (char c : value) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                // Bytes from 0x80 up, the parts of non-Latin letters in UTF-8, pass through
                // unchanged. Without the unsigned cast above, a signed char would make them
                // negative and send them to the escape branch.
                out_ += c;
            }
        }
        out_ += '"';
    }
    std::string out_ = "{";
};

// The colour is resolved before its parts are read, since a design may name a system colour
// instead of an RGB value. Parts of 192, 0 and 192 give #c000c0; with the terminator that fills
// the eight bytes exactly.
std::string cssColor(Color color)
{
    Color c = resolve(color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

std::string_view roleName(const Control& control)
{
    switch (spokenRole(control)) {
    case SpokenRole::Button: return "button";
    case SpokenRole::Group: return "group";
    case SpokenRole::Text: return "text";
    case SpokenRole::Graphic: break;
    }
    // Graphic leaves the switch and ends here, as would a role the switch does not list.
    return "graphic";
}

// The face as the designs name it (fonts.css maps each name to a face the site carries), and
// its size in pixels as the desktop rounds it.
std::string fontJson(const Font& font)
{
    // A point is 1/72 inch and the page counts 96 pixels to the inch: 8.25 points become 11
    // pixels, 13.5 become 18.
    return JsonObject()
        .text("family", font.family)
        .number("size", std::lround(font.points * 96.0 / 72.0))
        .flag("bold", font.bold)
        .done();
}

// Finds the control by address. A null pointer, as for a control that lies directly on the form,
// matches nothing and gives -1.
int indexIn(const Form& form, const Control* control)
{
    const auto& controls = form.controls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].get() == control) return static_cast<int>(i);
    return -1;
}

std::string controlJson(const Form& form, const Control& control)
{
    const ControlDesign& d = control.design();
    JsonObject json;
    json.text("name", control.name())
        .text("kind", kindName(control.kind()))
        .number("container", indexIn(form, control.container()))
        .flag("windowed", control.windowed())
        .text("role", roleName(control))
        .number("width", toPixels(control.width()))
        .number("height", toPixels(control.height()))
        .raw("font", fontJson(d.font))
        .text("foreColor", cssColor(d.foreColor))
        .text("backColor", cssColor(d.backColor))
        .flag("transparent", d.transparent)
        .flag("centered", d.alignment == Alignment::Center)
        .flag("border", d.border)
        .flag("stretch", d.stretch);
    // A line is placed by its two end points: an x2 of 7440 twips is sent as 496.
    if (control.kind() == ControlKind::Line)
        json.number("x1", toPixels(d.x1)).number("y1", toPixels(d.y1)).number("x2", toPixels(d.x2)).number("y2", toPixels(d.y2));
    // borderWidth is sent as the design has it, without the twips conversion. A shape that is not
    // filled sends an empty fillColor, whatever colour its design holds.
    if (control.kind() == ControlKind::Line || control.kind() == ControlKind::Shape)
        json.number("borderWidth", d.borderWidth)
            .text("borderColor", cssColor(d.borderColor))
            .flag("oval", d.shape == ShapeKind::Oval)
            .text("fillColor", d.filled ? cssColor(d.fillColor) : "");
    return json.done();
}
}  // namespace

std::string designJson(const Form& form)
{
    const FormDesign& d = form.design();
    std::string controls = "[";
    // No control is left out, not even a timer: skipping one would shift the numbers of those
    // after it, which the container fields and WebHost's control numbers rely on.
    for (const auto& control : form.controls()) {
        if (controls.size() > 1) controls += ',';
        controls += controlJson(form, *control);
    }
    controls += ']';
    return JsonObject()
        .text("name", d.name)
        .text("caption", d.caption)
        .text("spokenName", form.accessibleName())
        .number("width", toPixels(d.clientWidth))
        .number("height", toPixels(d.clientHeight))
        .number("left", toPixels(d.left))
        .number("top", toPixels(d.top))
        .flag("bordered", d.bordered)
        .text("backColor", cssColor(d.backColor))
        .raw("controls", controls)
        .done();
}

}  // namespace forms::web
