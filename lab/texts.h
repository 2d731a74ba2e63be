#pragma once
// What the lab shows in words of its own: the message box of "Мутировать" with nothing in the
// container. What a screen reader is told is in spoken.h; the mutants' names and descriptions
// are their table's (mutations.cpp); the controls' captions are the design's.

#include <string_view>

namespace lab::texts {

inline constexpr std::string_view kEmptyContainer = "Поместите животное в контейнер с надписью TOXIC !";

}  // namespace lab::texts
