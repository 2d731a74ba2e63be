#pragma once
// The figures a measured process reads about itself. Times are nanoseconds; the wall clock is
// CLOCK_MONOTONIC, the clock the harness reads before it starts the process, so the two can
// be subtracted.

#include <cstdint>
#include <string_view>

namespace bench {

std::int64_t monotonicNs();
// CPU time of the whole process (every thread) and of the calling thread alone.
std::int64_t processCpuNs();
std::int64_t threadCpuNs();

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 if the kernel gives none.
long statusKb(std::string_view field);

}  // namespace bench
