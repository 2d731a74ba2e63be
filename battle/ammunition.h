#pragma once
// The player's three kinds of ammunition and every control that belongs to each.

#include "forms_runtime/form.h"

#include <string_view>

namespace battle {

struct Ammunition {
    std::string_view icon;         // dragged from the frame onto the empty catapult
    std::string_view tag;          // the icon's Tag, which the drop reads to know the kind
    std::string_view count;        // counter of pieces left
    std::string_view description;  // "Камень: Урон 40, Очки 6" and the like
    double cost;                   // move points paid on loading; the icon drags only while they cover it
    std::string_view loadedCatapult;
    std::string_view fireButton;
    std::string_view hitTimer;
    std::string_view missTimer;
};

inline constexpr Ammunition kAmmunition[] = {
    {"Image16", "1", "Label7", "Label6", 6, "Image8", "Command2", "Timer1", "Timer2"},   // stone
    {"Image17", "2", "Label8", "Label9", 4, "Image9", "Command3", "Timer3", "Timer4"},   // tomato
    {"Image18", "3", "Label10", "Label11", 2, "Image10", "Command4", "Timer5", "Timer6"},  // egg
};

// Loading: a drop on the empty catapult pays one piece and its move points and shows the
// loaded kind's "Огонь!" button. Firing: each "Огонь!" starts its kind's hit or miss flight.
void wireLoading(forms::Form& form);
void wireFiring(forms::Form& form);

}  // namespace battle
