#pragma once
// What a screen reader is told of the battle: the names of its controls, which follow the
// counters they show, and the news the battle announces.

#include "battle/ammunition.h"

#include <string>
#include <string_view>

namespace battle::spoken {

// The caption stays "7350" as designed; this says what the window is.
inline constexpr std::string_view kWindow = "Стрельба: твоя катапульта против робота";

inline constexpr std::string_view kEmptyCatapult = "Катапульта пуста";
inline constexpr std::string_view kThrownCatapult = "Катапульта стреляет";
inline constexpr std::string_view kBrokenCatapult = "Катапульта разбита";
inline constexpr std::string_view kEnemyWreck = "Робот разбит";
inline constexpr std::string_view kEnemyAmmunition = "Патрон робота";
inline constexpr std::string_view kEnemyBullet = "Летит патрон робота";

inline std::string join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

inline std::string loadedCatapult(const Ammunition& kind) { return join("Катапульта заряжена: ", kind.inSentence); }
inline std::string flyingPiece(const Ammunition& kind) { return join("Летит ", kind.inSentence); }
inline std::string icon(const Ammunition& kind, std::string_view count) { return join(join(kind.spokenName, ", "), count); }
inline std::string piecesLeft(const Ammunition& kind, std::string_view count) { return join(join(kind.piecesLeft, ": "), count); }
inline std::string robot(std::string_view life) { return join("Робот, жизнь ", life); }
inline std::string playerLife(std::string_view life) { return join("Твоя жизнь: ", life); }
inline std::string enemyLife(std::string_view life) { return join("Жизнь робота: ", life); }
inline std::string movePoints(std::string_view points) { return join("Очки хода: ", points); }

// News: a piece picked up by the keyboard, a load, "Ход врага", and every landing with both
// lives after it.
inline std::string inHand(const Ammunition& kind) { return join(kind.spokenName, " в руке"); }
inline std::string loaded(const Ammunition& kind, std::string_view points)
{
    return loadedCatapult(kind) + ". " + movePoints(points);
}
inline std::string enemyTurn(std::string_view points) { return "Робот стреляет. " + movePoints(points); }

enum class Landing { PlayerHit, PlayerMiss, EnemyHit, EnemyMiss };
inline std::string landed(Landing landing, std::string_view playerLifeText, std::string_view enemyLifeText)
{
    switch (landing) {
    case Landing::PlayerHit: return "Попадание! " + enemyLife(enemyLifeText) + ". " + playerLife(playerLifeText);
    case Landing::PlayerMiss: return "Промах. " + enemyLife(enemyLifeText) + ". " + playerLife(playerLifeText);
    case Landing::EnemyHit: return "Робот попал! " + playerLife(playerLifeText) + ". " + enemyLife(enemyLifeText);
    case Landing::EnemyMiss: return "Робот промахнулся. " + playerLife(playerLifeText) + ". " + enemyLife(enemyLifeText);
    }
    return {};
}

}  // namespace battle::spoken
