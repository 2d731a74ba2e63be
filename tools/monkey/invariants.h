#pragma once
// What must hold after every event, however wild the play.

#include "battle/shots.h"
#include "forms_runtime/properties.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class Program;
}

namespace monkey {

// Watches a program between events; remembers only what a bound over time, or a rule about
// what one event changes, needs.
class Invariants {
public:
    // What a host shows: whether a drag outline is up, and how many message boxes it has
    // shown so far.
    struct HostView {
        bool outlineShown = false;
        size_t messages = 0;
    };

    // The first rule broken, or nothing.
    std::optional<std::string> check(const forms::Program& program, const HostView& host);

private:
    std::optional<std::string> checkDrag(const forms::Program& program, const HostView& host);
    std::optional<std::string> checkFocus(const forms::Program& program) const;
    std::optional<std::string> checkLab(const forms::Program& program);
    std::optional<std::string> checkBattle(const forms::Program& program);
    std::optional<std::string> checkBackToMenu(const forms::Program& program);

    // The mutant the result view named after the last event: a new one is checked against
    // the barrel that made it.
    std::string mutantShown_;
    // Every property of every control of the battle after the last event, while the battle
    // was shown (empty while it was not): what "Главное меню" found.
    std::vector<forms::PropertyValue> battleBefore_;
    double battleSeenAt_ = 0;  // the clock then

    // When each shot's timer was last seen enabling (virtual ms); -1 while disabled.
    std::array<double, std::size(battle::kShots)> runningSince_ = [] {
        std::array<double, std::size(battle::kShots)> never{};
        never.fill(-1);
        return never;
    }();
    // Message boxes seen so far: a drag must not outlive a new one.
    size_t messages_ = 0;
};

}  // namespace monkey
