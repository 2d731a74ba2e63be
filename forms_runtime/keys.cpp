#include "forms_runtime/keys.h"

#include <array>
#include <utility>

namespace forms {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 9> kKeyNames = {{
    {Key::Tab, "Tab"},
    {Key::ShiftTab, "Shift+Tab"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},
}};
}  // namespace

std::string_view keyName(Key key)
{
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "?";
}

std::optional<Key> keyNamed(std::string_view name)
{
    for (const auto& [k, n] : kKeyNames)
        if (n == name) return k;
    return std::nullopt;
}

}  // namespace forms
