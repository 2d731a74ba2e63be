#pragma once
// The keys the runtime understands. A host turns its own key events into these and hands them
// to Program::key; what a key does is decided in the core, so every host plays the keyboard
// the same way.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// What a key does on a form: moves the focus (or the picture the keyboard holds) on or back
// along the chain, presses what has the focus (or drops what is held), or puts a held picture
// back (it also ends a mouse drag).
enum class KeyAction : std::uint8_t { Forward, Back, Press, PutBack };

// The one list of keys: each key's enumerator, the name tools write it by (scenario files,
// the monkey, the fuzz dictionary), and what it does. A key added here is known to the core
// and to the tools at once, and the hosts' tests walk every key of it through their mapping,
// so a host that cannot send it fails a test.
#define ZORGALY_KEYS(KEY)            \
    KEY(Tab, "Tab", Forward)         \
    KEY(ShiftTab, "Shift+Tab", Back) \
    KEY(Left, "Left", Back)          \
    KEY(Right, "Right", Forward)     \
    KEY(Up, "Up", Back)              \
    KEY(Down, "Down", Forward)       \
    KEY(Space, "Space", Press)       \
    KEY(Enter, "Enter", Press)       \
    KEY(Escape, "Escape", PutBack)

enum class Key : std::uint8_t {
#define ZORGALY_KEY_ENUMERATOR(key, name, action) key,
    ZORGALY_KEYS(ZORGALY_KEY_ENUMERATOR)
#undef ZORGALY_KEY_ENUMERATOR
};

struct KeyRow {
    Key key;
    std::string_view name;
    KeyAction action;
};

// Every key, in the enumeration's order.
inline constexpr KeyRow kKeys[] = {
#define ZORGALY_KEY_ROW(key, name, action) {Key::key, name, KeyAction::action},
    ZORGALY_KEYS(ZORGALY_KEY_ROW)
#undef ZORGALY_KEY_ROW
};

// A Key made from a number outside the table (a host's cast) is named "?" and presses, as
// any key the keyboard does not move by.
constexpr std::string_view keyName(Key key)
{
    auto index = static_cast<std::size_t>(key);
    return index < std::size(kKeys) ? kKeys[index].name : "?";
}
constexpr KeyAction keyAction(Key key)
{
    auto index = static_cast<std::size_t>(key);
    return index < std::size(kKeys) ? kKeys[index].action : KeyAction::Press;
}
std::optional<Key> keyNamed(std::string_view name);
// Every key's name in the table's order, joined by ", ": for messages that list them.
std::string keyNames();

}  // namespace forms
