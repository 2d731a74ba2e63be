#pragma once
// What the battle's design says, for Qt tests that must know where a control starts: its
// designed row, and a counter's value when the battle opens.

#include "battle/battle_design.h"
#include "forms_runtime/numbers.h"

#include <QtGlobal>

#include <string_view>

inline const forms::ControlDesign& designedRow(std::string_view name)
{
    for (const forms::ControlDesign& c : battle::battleDesign().controls)
        if (c.name == name) return c;
    qFatal("no control %.*s on Form3", int(name.size()), name.data());
}

// A counter's value at the start of the battle.
inline double startOf(std::string_view counter) { return forms::textToNumber(designedRow(counter).caption); }
