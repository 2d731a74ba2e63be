// zorgaly-scenario FILE...: plays scenario files and prints "N passed, M failed".

#include "tools/scenario/scenario.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zorgaly-scenario FILE...\n";
        return 2;
    }
    scenario::Totals totals;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cout << argv[i] << ":0: error: cannot open the file\n";
            totals.failed++;
            totals.anyError = true;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scenario::play(argv[i], text.str(), std::cout, totals);
    }
    std::cout << totals.passed << " passed, " << totals.failed << " failed\n";
    return totals.exitStatus();
}
