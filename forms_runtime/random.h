#pragma once
// The runtime's random numbers: uniform in [0, 1), never 1.

#include <cstdint>
#include <deque>
#include <random>

namespace forms {

class Random {
public:
    // The next number. Numbers queued by a test come first, in order.
    float next();

    // Seeds the generator from the clock value given, unless a fixed seed was pinned.
    void seedFromClock(std::uint32_t clock);
    // Seeds the generator and keeps that seed: later clock seedings are ignored, so a
    // test's seed survives the game's own seeding.
    void pin(std::uint32_t seed);
    void queue(float value) { queued_.push_back(value); }

    int clockSeedings() const { return clockSeedings_; }

    // Turns 32 random bits into [0, 1): the top 24 bits fill a float's mantissa exactly,
    // so the largest result is 1 - 2^-24 and never rounds up to 1.
    static float fromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

private:
    std::mt19937 generator_{5489u};
    std::deque<float> queued_;
    bool pinned_ = false;
    int clockSeedings_ = 0;
};

}  // namespace forms
