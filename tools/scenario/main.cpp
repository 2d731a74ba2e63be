// zorgaly-scenario FILE...: plays scenario files and prints "N passed, M failed".
// zorgaly-scenario --keys: prints the names `key` takes, one a line, for the tools and tests
// that list them (the fuzz dictionary, the runner's own test).

#include "tools/scenario/scenario.h"

#include "forms_runtime/keys.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace {
// A file's text, or why it cannot be read as a scenario. Only regular files are read: a
// directory has no lines, and a device or a pipe may never end.
std::optional<std::string> readScenario(const char* path, std::string& why)
{
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        why = "cannot open the file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zorgaly-scenario FILE... | --keys\n";
        return 2;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--keys") {
        for (const forms::KeyRow& row : forms::kKeys) std::cout << row.name << '\n';
        return 0;
    }
    scenario::Totals totals;
    for (int i = 1; i < argc; ++i) {
        std::string why;
        auto text = readScenario(argv[i], why);
        if (!text) {
            std::cout << argv[i] << ":0: error: " << why << '\n';
            totals.failed++;
            totals.anyError = true;
            continue;
        }
        scenario::play(argv[i], *text, std::cout, totals);
    }
    std::cout << totals.passed << " passed, " << totals.failed << " failed\n";
    return totals.exitStatus();
}
