#pragma once
// Each side's life at the start of a battle, to which "Главное меню" puts it back. The
// designs' counters must show these (battle_design.cpp checks their captions), the robot's
// damage stages are cut from its start (damage_stages.h), and the player's must fall to
// exactly 0 under the robot's hits (shots.cpp checks it).

namespace battle {

inline constexpr double kPlayerStartLife = 500;
inline constexpr double kEnemyStartLife = 500;

}  // namespace battle
