// zorgaly-monkey [--seed N] [--events N] [--session-events N] [--failures DIR]
// Plays random sessions and checks the game's invariants after every event.

#include "tools/monkey/monkey.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    monkey::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--seed") options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        else if (flag == "--events") options.events = std::strtol(value, nullptr, 10);
        else if (flag == "--session-events") options.maxSessionEvents = static_cast<int>(std::strtol(value, nullptr, 10));
        else if (flag == "--failures") options.failureDir = value;
        else {
            std::cerr << "unknown option " << flag << "\n";
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::cerr << "usage: zorgaly-monkey [--seed N] [--events N] [--session-events N] [--failures DIR]\n";
        return 2;
    }

    auto start = std::chrono::steady_clock::now();
    monkey::Report report = monkey::run(options, std::cout);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << "seed " << options.seed << ": " << report.events << " events in " << report.sessions
              << " sessions (" << report.endings << " ended by the game), " << report.virtualMs / 1000
              << " s of game time, " << seconds << " s, " << static_cast<long>(static_cast<double>(report.events) / (seconds > 0 ? seconds : 1))
              << " events/s\n";
    std::cout << (report.failed ? 0 : report.events) << " passed, " << (report.failed ? 1 : 0) << " failed\n";
    return report.failed ? 1 : 0;
}
