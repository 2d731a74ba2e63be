#pragma once
// The player's three kinds of ammunition and every control that belongs to each.

#include "battle/roles.h"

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
    // What a screen reader calls the kind: the icon "Камень, 20", the loaded catapult
    // "Катапульта заряжена: камень", the count "Камней: 20".
    std::string_view spokenName;
    std::string_view inSentence;
    std::string_view piecesLeft;
};

inline constexpr Ammunition kAmmunition[] = {
    {.icon = roles::stone::kIcon, .tag = "1", .count = roles::stone::kCount,
     .description = roles::stone::kDescription, .cost = 6, .loadedCatapult = roles::stone::kLoadedCatapult,
     .fireButton = roles::stone::kFireButton, .hitTimer = roles::stone::kHitTimer, .missTimer = roles::stone::kMissTimer,
     .spokenName = "Камень", .inSentence = "камень", .piecesLeft = "Камней"},  // stone
    {.icon = roles::tomato::kIcon, .tag = "2", .count = roles::tomato::kCount,
     .description = roles::tomato::kDescription, .cost = 4, .loadedCatapult = roles::tomato::kLoadedCatapult,
     .fireButton = roles::tomato::kFireButton, .hitTimer = roles::tomato::kHitTimer, .missTimer = roles::tomato::kMissTimer,
     .spokenName = "Помидор", .inSentence = "помидор", .piecesLeft = "Помидоров"},  // tomato
    {.icon = roles::egg::kIcon, .tag = "3", .count = roles::egg::kCount,
     .description = roles::egg::kDescription, .cost = 2, .loadedCatapult = roles::egg::kLoadedCatapult,
     .fireButton = roles::egg::kFireButton, .hitTimer = roles::egg::kHitTimer, .missTimer = roles::egg::kMissTimer,
     .spokenName = "Яйцо", .inSentence = "яйцо", .piecesLeft = "Яиц"},  // egg
};

inline constexpr const Ammunition& kStone = kAmmunition[0];

// The robot's side: each press of "Ход врага" gives the player this many move points.
inline constexpr double kMovePointsPerEnemyTurn = 10;

// The kind whose hit or miss flight this timer runs; nullptr for the enemy's timers.
constexpr const Ammunition* ammunitionFiredBy(std::string_view timer)
{
    for (const Ammunition& kind : kAmmunition)
        if (kind.hitTimer == timer || kind.missTimer == timer) return &kind;
    return nullptr;
}

}  // namespace battle
