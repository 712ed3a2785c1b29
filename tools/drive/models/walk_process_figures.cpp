/*
 * Reads the thread's CPU clock and the process's memory lines from the Linux kernel, giving 0 when
 * a figure cannot be had.
 */
#include "tools/drive/models/walk_process_figures.h"

#include <time.h>

#include <fstream>
#include <string>

namespace walks {

namespace {

/// A "Name:   1234 kB" line of /proc/self/status, in megabytes.
double StatusMb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the name at once, so a longer name with the same start does not
        // match. stod skips the blanks and stops before "kB": 204800 kB gives 200.0.
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':')
            return std::stod(line.substr(name.size() + 1)) / 1024.0;
    }
    return 0.0;
}

} // namespace

double ProcessFigures::ThreadCpuSeconds() {
    timespec now{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessFigures::ResidentMb() {
    return StatusMb("VmRSS");
}

double ProcessFigures::PeakResidentMb() {
    return StatusMb("VmHWM");
}

} // namespace walks
