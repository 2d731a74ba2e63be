#pragma once
// What the battle shows in words of its own: the help and the two ends of the duel, each a
// message box. What a screen reader is told is in spoken.h; the controls' captions are the
// design's.

#include <string_view>

namespace battle::texts {

// "Что делать?". One line, with no blank after some of its full stops and commas: that is how
// the game shows it.
inline constexpr std::string_view kHelp =
    "Перекладывай заряды на катапульту, чтобы выстрелить нажимай Огонь. У тебя есть 10 очков хода."
    "Выбирая снаряды у тебя будут отниматься очки хода.Когда ты закончишь свой ход нажми на Ход врага."
    "После того как тебя атакут, ты снова можешь стрелять,к тем очкам что у тебя остались добавится ещё 10. "
    "Удачи!";

inline constexpr std::string_view kVictory = "Ты победил!";
inline constexpr std::string_view kDefeat = "Тебя разгромили!";

}  // namespace battle::texts
