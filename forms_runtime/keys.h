#pragma once
// The keys the runtime understands. A host turns its own key events into these and hands them
// to Program::key; what a key does is decided in the core, so every host plays the keyboard
// the same way.

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

enum class Key : std::uint8_t { Tab, ShiftTab, Left, Right, Up, Down, Space, Enter, Escape };

// The keys by the names tools write them in ("Tab", "Shift+Tab", "Left" ... "Escape").
std::string_view keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);

}  // namespace forms
