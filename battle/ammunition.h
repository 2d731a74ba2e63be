#pragma once
// The player's three kinds of ammunition and every control that belongs to each.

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
    {.icon = "Image16", .tag = "1", .count = "Label7", .description = "Label6", .cost = 6,
     .loadedCatapult = "Image8", .fireButton = "Command2", .hitTimer = "Timer1", .missTimer = "Timer2",
     .spokenName = "Камень", .inSentence = "камень", .piecesLeft = "Камней"},  // stone
    {.icon = "Image17", .tag = "2", .count = "Label8", .description = "Label9", .cost = 4,
     .loadedCatapult = "Image9", .fireButton = "Command3", .hitTimer = "Timer3", .missTimer = "Timer4",
     .spokenName = "Помидор", .inSentence = "помидор", .piecesLeft = "Помидоров"},  // tomato
    {.icon = "Image18", .tag = "3", .count = "Label10", .description = "Label11", .cost = 2,
     .loadedCatapult = "Image10", .fireButton = "Command4", .hitTimer = "Timer5", .missTimer = "Timer6",
     .spokenName = "Яйцо", .inSentence = "яйцо", .piecesLeft = "Яиц"},  // egg
};

inline constexpr const Ammunition& kStone = kAmmunition[0];

// The robot's side: each press of "Ход врага" gives the player this many move points, and
// Label5 describes the robot's bullet ("Урон:50 Очки:10").
inline constexpr double kMovePointsPerEnemyTurn = 10;
inline constexpr std::string_view kEnemyDescription = "Label5";

// The kind whose hit or miss flight this timer runs; nullptr for the enemy's timers.
constexpr const Ammunition* ammunitionFiredBy(std::string_view timer)
{
    for (const Ammunition& kind : kAmmunition)
        if (kind.hitTimer == timer || kind.missTimer == timer) return &kind;
    return nullptr;
}

}  // namespace battle
