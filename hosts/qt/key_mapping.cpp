/*
 * Turns key events into core keys by searching kQtKeys.
 */
#include "hosts/qt/key_mapping.h"

namespace forms::qt {

std::optional<Key> keyOf(const QKeyEvent& event)
{
    // Keypad arrows may carry this flag, which their rows lack.
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const QtKey& row : kQtKeys)
        if (row.key == event.key() && (row.modifiers & ~Qt::KeypadModifier) == modifiers) return row.core;
    return std::nullopt;
}

}  // namespace forms::qt
