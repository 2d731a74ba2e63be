#pragma once
// The monkey player: seeded random sessions of real input on the headless host, written
// as scenario lines and played by the scenario runner itself, with every invariant checked
// after every event. A failing session is kept as a scenario file that replays it.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace forms {
class Control;
}

namespace monkey {

struct Options {
    std::uint32_t seed = 1;
    long events = 10000;       // in all, over as many sessions as they take
    int maxSessionEvents = 3000;  // a session that has not ended by then starts afresh
    std::string failureDir = ".";  // where a failing session is written
};

struct Report {
    long events = 0;
    long sessions = 0;
    long endings = 0;  // sessions the game itself ended ("Выход", victory, defeat)
    long keyboardPickUps = 0;  // pictures picked up by a key
    double virtualMs = 0;
    bool failed = false;
    std::string failure;      // the broken rule, with its session and event
    std::string replayFile;   // the scenario that replays it
};

Report run(const Options& options, std::ostream& log);

// "Выход" on the lab or on the battle screen: pressed now and then, or sessions would be short.
bool endsTheGame(const forms::Control& control);

}  // namespace monkey
