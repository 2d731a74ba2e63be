#pragma once
// What a measured program does for the harness, chosen by the environment variable
// ZORGALY_BENCH, so that the program's own command line and start-up stay as they are:
//   first-frame  prints "first-frame NS" (CLOCK_MONOTONIC) once its first window is on the
//                screen, then "first-window WIDTH HEIGHT TITLE" (its client area in logical
//                pixels and its title: what was measured), and quits
//   memory       after the first frame, runs the tour, prints "memory end HWM RSS" (kB: the
//                peak and the present resident memory) and the program's own figures, and quits
//   idle         after the first frame, runs the tour, prints "ready" and leaves the process
//                alone until it is killed
// A program may know more modes of its own.

#include <functional>
#include <string_view>

namespace bench {

struct ProbeHooks {
    // Brings the program to the state measured (for the game: every screen shown in turn).
    std::function<void()> tour;
    // Extra lines of a memory run.
    std::function<void()> figures;
    // A mode of the program's own, run after the first frame; false for a mode it does not know.
    std::function<bool(std::string_view mode)> ownMode;
};

// Does nothing when ZORGALY_BENCH is unset. Call it once the application object exists.
void installProbe(ProbeHooks hooks);

// Prints "memory STAGE HWM RSS" for a stage of the tour.
void printMemory(const char* stage);

// Ends a measured run: output flushed, the event loop left as the program would leave it.
void finish(int status = 0);

}  // namespace bench
