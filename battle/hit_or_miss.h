#pragma once
// The random draw that decides whether a shot hits or misses, the player's and the
// enemy's alike.

#include "forms_runtime/control.h"

namespace battle {

// A draw is one of this many whole numbers, from 0 up, each as likely as the others.
inline constexpr int kDrawOutcomes = 3;

// Whether a draw, as read back from its label, hits: every draw but 0 (two times in three).
constexpr bool drawHits(double draw) { return draw != 0; }

// Draws a number, keeps it as the text of lastDraw, and starts the hit animation when the
// number read back hits, else the miss.
void startShot(forms::Label& lastDraw, forms::Timer& hit, forms::Timer& miss);

}  // namespace battle
