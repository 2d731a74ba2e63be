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
inline constexpr std::string_view kEnemyBullet = "Image14";
// What the robot's bullet does, beside its cartridge ("Урон:50 Очки:10").
inline constexpr std::string_view kEnemyDescription = "Label5";

// The robot as its life falls: unharmed, then one picture for each damage stage
// (damage_stages.h); the wreck is kEnemyWreck.
inline constexpr std::string_view kRobot = "Image1";
inline constexpr std::string_view kRobotDamaged1 = "Image3";
inline constexpr std::string_view kRobotDamaged2 = "Image4";
inline constexpr std::string_view kRobotDamaged3 = "Image5";
inline constexpr std::string_view kRobotDamaged4 = "Image6";

// Each kind of the player's ammunition (ammunition.h, shots.h): the icon dragged onto the
// empty catapult, the count of pieces left and the description in Frame1, the catapult loaded
// with it, its fire button, the piece in flight and the timers that fly it on a hit and on a
// miss.
namespace stone {
inline constexpr std::string_view kIcon = "Image16";
inline constexpr std::string_view kCount = "Label7";
inline constexpr std::string_view kDescription = "Label6";
inline constexpr std::string_view kLoadedCatapult = "Image8";
inline constexpr std::string_view kFireButton = "Command2";
inline constexpr std::string_view kPiece = "Image11";
inline constexpr std::string_view kHitTimer = "Timer1";
inline constexpr std::string_view kMissTimer = "Timer2";
}  // namespace stone
namespace tomato {
inline constexpr std::string_view kIcon = "Image17";
inline constexpr std::string_view kCount = "Label8";
inline constexpr std::string_view kDescription = "Label9";
inline constexpr std::string_view kLoadedCatapult = "Image9";
inline constexpr std::string_view kFireButton = "Command3";
inline constexpr std::string_view kPiece = "Image12";
inline constexpr std::string_view kHitTimer = "Timer3";
inline constexpr std::string_view kMissTimer = "Timer4";
}  // namespace tomato
namespace egg {
inline constexpr std::string_view kIcon = "Image18";
inline constexpr std::string_view kCount = "Label10";
inline constexpr std::string_view kDescription = "Label11";
inline constexpr std::string_view kLoadedCatapult = "Image10";
inline constexpr std::string_view kFireButton = "Command4";
inline constexpr std::string_view kPiece = "Image13";
inline constexpr std::string_view kHitTimer = "Timer5";
inline constexpr std::string_view kMissTimer = "Timer6";
}  // namespace egg

}  // namespace battle::roles
