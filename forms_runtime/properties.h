#pragma once
// Properties read by name, as the scenario runner and debugging tools name them.

#include "forms_runtime/control.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms {

using PropertyValue = std::variant<bool, double, std::string, Picture>;

// The value of a control's property, or nothing if the control has no such property.
std::optional<PropertyValue> readProperty(const Control& control, std::string_view property);

// The names readProperty knows for this control, in a fixed order.
std::vector<std::string_view> propertyNames(const Control& control);

}  // namespace forms
