/*
 * Reads the system clocks as whole nanoseconds and picks single figures out of the kernel's status
 * text.
 */
#include "process_figures.h"

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

namespace {
std::int64_t read(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    // Widened before multiplying, so the product is computed in 64 bits.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

std::int64_t monotonicNs() { return read(CLOCK_MONOTONIC); }
std::int64_t processCpuNs() { return read(CLOCK_PROCESS_CPUTIME_ID); }
std::int64_t threadCpuNs() { return read(CLOCK_THREAD_CPUTIME_ID); }

long statusKb(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // Requiring the colon rules out longer names that merely begin with the field. For the line
    // below, stol skips the blanks, stops before "kB" and gives 61234.
    while (std::getline(status, line)) {
        // "VmHWM:	   61234 kB"
        if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

}  // namespace bench
