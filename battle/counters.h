#pragma once
// The battle keeps every number it has in a label's caption and nowhere else: a counter is
// read from its text each time a rule needs it and written back as decimal text.

#include "forms_runtime/control.h"
#include "forms_runtime/numbers.h"

namespace battle::counters {

inline double read(const forms::Label& counter) { return forms::textToNumber(counter.caption()); }

inline void write(forms::Label& counter, double value) { counter.setCaption(forms::numberToText(value)); }

inline void add(forms::Label& counter, double amount) { write(counter, read(counter) + amount); }

}  // namespace battle::counters
