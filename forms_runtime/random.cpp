/*
 * Draws from the queue first, otherwise from a Mersenne Twister, which a queued number does not
 * advance.
 */
#include "forms_runtime/random.h"

namespace forms {

float Random::next()
{
    if (!queued_.empty()) {
        float value = queued_.front();
        queued_.pop_front();
        return value;
    }
    return fromBits(static_cast<std::uint32_t>(generator_()));
}

void Random::seedFromClock(std::uint32_t clock)
{
    // Counted even when a pinned seed makes the call change nothing else.
    ++clockSeedings_;
    if (!pinned_) generator_.seed(clock);
}

void Random::pin(std::uint32_t seed)
{
    pinned_ = true;
    generator_.seed(seed);
}

}  // namespace forms
