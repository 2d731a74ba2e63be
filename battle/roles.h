#pragma once
// The battle's controls by the part each plays: the one place that says which control of
// Form3's design is the move points, the empty catapult, the last draw ... Handlers, tools,
// tests and benchmarks name them through these.

#include <string_view>

namespace battle::roles {

inline constexpr std::string_view kForm = "Form3";

// Counters, each kept as its label's caption.
inline constexpr std::string_view kMovePoints = "Label13";
inline constexpr std::string_view kEnemyLife = "Label3";
inline constexpr std::string_view kPlayerLife = "Label2";
inline constexpr std::string_view kLastDraw = "Label14";  // never shown
// The words before the counters: "Жизнь:" twice and "Очки хода:".
inline constexpr std::string_view kPlayerLifeWord = "Label1(0)";
inline constexpr std::string_view kEnemyLifeWord = "Label1(1)";
inline constexpr std::string_view kMovePointsWord = "Label12";

// The player's catapult while no piece is loaded or flying: the drop target.
inline constexpr std::string_view kEmptyCatapult = "Image7";
// The catapult while its piece flies.
inline constexpr std::string_view kThrownCatapult = "Image2";
inline constexpr std::string_view kBrokenCatapult = "Image20";
inline constexpr std::string_view kEnemyWreck = "Image19";
// The robot's cartridge in its ammunition frame, only for the player to read.
inline constexpr std::string_view kEnemyAmmunitionIcon = "Image15";

inline constexpr std::string_view kHelpButton = "Command1";
inline constexpr std::string_view kEnemyTurnButton = "Command5";
inline constexpr std::string_view kMenuButton = "Command6";
inline constexpr std::string_view kExitButton = "Command7";

// The robot's bullet in flight, on a hit and on a miss.
inline constexpr std::string_view kEnemyHitTimer = "Timer7";
inline constexpr std::string_view kEnemyMissTimer = "Timer8";

}  // namespace battle::roles
