#pragma once
// The core's keys as Qt reports them: one row for each key event that plays a core key. Keys
// held with Ctrl, Alt or the logo key belong to the desktop; Shift counts only with Tab; the
// keypad's own keys (its Enter) are the keys they stand for.

#include "forms_runtime/keys.h"

#include <QKeyEvent>

#include <optional>

namespace forms::qt {

struct QtKey {
    Qt::Key key;
    // As the keyboard sends them; the keypad's modifier is not compared.
    Qt::KeyboardModifiers modifiers;
    Key core;
};

inline const QtKey kQtKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, Key::Tab},
    {Qt::Key_Tab, Qt::ShiftModifier, Key::ShiftTab},
    // What most systems send for Shift+Tab; some send it without the Shift.
    {Qt::Key_Backtab, Qt::ShiftModifier, Key::ShiftTab},
    {Qt::Key_Backtab, Qt::NoModifier, Key::ShiftTab},
    {Qt::Key_Left, Qt::NoModifier, Key::Left},
    {Qt::Key_Right, Qt::NoModifier, Key::Right},
    {Qt::Key_Up, Qt::NoModifier, Key::Up},
    {Qt::Key_Down, Qt::NoModifier, Key::Down},
    {Qt::Key_Space, Qt::NoModifier, Key::Space},
    {Qt::Key_Return, Qt::NoModifier, Key::Enter},
    {Qt::Key_Enter, Qt::KeypadModifier, Key::Enter},
    {Qt::Key_Escape, Qt::NoModifier, Key::Escape},
};

// The core key a Qt key event plays; none for a key the core does not take.
std::optional<Key> keyOf(const QKeyEvent& event);

}  // namespace forms::qt
