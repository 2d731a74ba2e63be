// libFuzzer entry: any bytes as a scenario file. The runner must never crash or hang, and
// whatever it reports must name the line it is about.

#include "tools/scenario/scenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {
// "fuzz:LINE: expected ..." or "fuzz:LINE: error: ...", inside repeated blocks with the passes
// after the line ("fuzz:LINE (pass 2, 1): ..."), or a line that print wrote.
bool namesItsLine(std::string_view line)
{
    constexpr std::string_view prefix = "fuzz:";
    if (!line.starts_with(prefix)) return true;  // print output names controls, not lines
    size_t i = prefix.size();
    size_t digits = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
    if (digits == 0) return false;
    std::string_view rest = line.substr(i);
    if (rest.starts_with(" (pass ")) {
        size_t close = rest.find(')');
        if (close == std::string_view::npos) return false;
        rest.remove_prefix(close + 1);
    }
    return rest.starts_with(": ");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    scenario::Totals totals;
    scenario::play("fuzz", text, out, totals);

    std::istringstream lines(out.str());
    int reported = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!namesItsLine(line)) std::abort();
        if (line.starts_with("fuzz:")) ++reported;
    }
    // Every failure is reported, one line each (an error stops the file after its line).
    if (reported != totals.failed) std::abort();
    return 0;
}
