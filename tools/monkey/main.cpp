// zorgaly-monkey [--seed N] [--events N] [--session-events N] [--failures DIR]
// Plays random sessions and checks the game's invariants after every event.

#include "tools/monkey/monkey.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <iostream>
#include <string>

namespace {
// A whole number in [low, high], read whole: "2e6" or "abc" is no count of events. 64 bits
// wide, since a long has 32 on Windows and could not hold every seed.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t low, std::int64_t high)
{
    // from_chars skips no leading spaces, takes no plus sign, and reports a number too big for 64
    // bits as an error. It stops quietly at the first character that doesn't fit, so "12x" gives
    // 12 with end at the x; comparing end with the end of the text turns that down.
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

constexpr const char* kUsage = "usage: zorgaly-monkey [--seed N] [--events N] [--session-events N] [--failures DIR]\n";
}  // namespace

// Exit codes tell the caller what happened: 0 when every event passed, 1 when a rule was broken, 2
// when the command line was refused and nothing was played.
int main(int argc, char** argv)
{
    monkey::Options options;
    // The program name counts in argc, so complete pairs of flag and value make it odd: 1 with no
    // options, 3 for "--seed 5". An even count means a flag has no value.
    if (argc % 2 == 0) {
        std::cerr << kUsage;
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        std::string_view value = argv[i + 1];
        // Prints the complaint itself, so a caller that gets nothing back only has to return 2.
        auto number = [&](std::int64_t low, std::int64_t high) {
            auto n = wholeNumber(value, low, high);
            if (!n)
                std::cerr << flag << " takes a whole number from " << low << " to " << high << ", got \""
                          << value << "\"\n";
            return n;
        };
        if (flag == "--seed") {
            auto n = number(0, std::numeric_limits<std::uint32_t>::max());
            if (!n) return 2;
            options.seed = static_cast<std::uint32_t>(*n);
        } else if (flag == "--events") {
            // The upper limit follows the type of options.events, so the cast below stays right if
            // that type changes. Zero is refused.
            auto n = number(1, std::numeric_limits<decltype(options.events)>::max());
            if (!n) return 2;
            options.events = static_cast<decltype(options.events)>(*n);
        } else if (flag == "--session-events") {
            auto n = number(1, std::numeric_limits<int>::max());
            if (!n) return 2;
            options.maxSessionEvents = static_cast<int>(*n);
        } else if (flag == "--failures") {
            options.failureDir = std::string(value);
        } else {
            std::cerr << "unknown option " << flag << "\n" << kUsage;
            return 2;
        }
    }

    // The steady clock never goes backwards, so a change of the system time can't spoil the
    // measured duration.
    auto start = std::chrono::steady_clock::now();
    monkey::Report report = monkey::run(options, std::cout);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // A run too short to measure is divided by 1 instead of 0.
    std::cout << "seed " << options.seed << ": " << report.events << " events in " << report.sessions
              << " sessions (" << report.endings << " ended by the game), " << report.keyboardPickUps
              << " pictures picked up by a key, " << report.virtualMs / 1000
              << " s of game time, " << seconds << " s, " << static_cast<long>(static_cast<double>(report.events) / (seconds > 0 ? seconds : 1))
              << " events/s\n";
    // The events of a failed run are not split: it counts as 0 passed and 1 failed, however many
    // went well before.
    std::cout << (report.failed ? 0 : report.events) << " passed, " << (report.failed ? 1 : 0) << " failed\n";
    return report.failed ? 1 : 0;
}
