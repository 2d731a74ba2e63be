/*
 * Describes a control by property name: one function lists the names its kind has, the other turns
 * a name into a value. Both branch on the kind in the same way, so a name added to the list needs
 * its matching read, or callers are offered a name that yields nothing.
 */
#include "forms_runtime/properties.h"

#include <array>

namespace forms {

namespace {
// A kind accepted here is cast to Captioned in readProperty with an unchecked static_cast, so it
// must derive from that class.
bool hasCaption(ControlKind k)
{
    return k == ControlKind::Label || k == ControlKind::CommandButton || k == ControlKind::Frame;
}
}  // namespace

std::vector<std::string_view> propertyNames(const Control& c)
{
    std::vector<std::string_view> names;
    ControlKind k = c.kind();
    if (k == ControlKind::Timer) return {"Enabled", "Interval", "Tag"};
    names = {"Visible", "Left", "Top", "Width", "Height", "Tag", "AccessibleName"};
    if (hasCaption(k)) names.push_back("Caption");
    if (k == ControlKind::Image) {
        names.push_back("Picture");
        names.push_back("DragMode");
    }
    return names;
}

std::optional<PropertyValue> readProperty(const Control& c, std::string_view p)
{
    ControlKind k = c.kind();
    // Timers return before the shared names are tried, so "Left" on a timer gives nothing.
    if (k == ControlKind::Timer) {
        const auto& t = static_cast<const Timer&>(c);
        if (p == "Enabled") return t.enabled();
        // Numbers leave as double: an interval of 250 reads as 250.0.
        if (p == "Interval") return static_cast<double>(t.interval());
        if (p == "Tag") return std::string(t.tag());
        return std::nullopt;
    }
    if (p == "Visible") return c.visible();
    if (p == "Left") return static_cast<double>(c.left());
    if (p == "Top") return static_cast<double>(c.top());
    if (p == "Width") return static_cast<double>(c.width());
    if (p == "Height") return static_cast<double>(c.height());
    if (p == "Tag") return std::string(c.tag());
    if (p == "AccessibleName") return c.accessibleName();
    if (p == "Caption" && hasCaption(k)) return static_cast<const Captioned&>(c).caption();
    if (k == ControlKind::Image) {
        const auto& image = static_cast<const Image&>(c);
        if (p == "Picture") return image.picture();
        if (p == "DragMode") return static_cast<double>(image.dragMode());
    }
    return std::nullopt;
}

}  // namespace forms
