/*
 * Gathers the figures that static objects register before main runs, measures the chosen ones in
 * turn and prints each result; the first that throws ends the run with exit code 1.
 */
#include "bench/figure.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace bench {

Figure::Figure(std::string name, std::function<double()> measure) {
    All().emplace_back(std::move(name), std::move(measure));
}

std::vector<std::pair<std::string, std::function<double()>>>& Figure::All() {
    // Built on first call, so a static Figure in another source file finds the list ready whatever
    // order the files initialise in.
    static std::vector<std::pair<std::string, std::function<double()>>> figures;
    return figures;
}

} // namespace bench

// With names given, only those figures are measured.
int main(int argc, char** argv) {
    const std::vector<std::string> only(argv + 1, argv + argc);
    for (const auto& [name, measure] : bench::Figure::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end())
            continue;
        try {
            std::printf("%s %.3f\n", name.c_str(), measure());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s failed: %s\n", name.c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
