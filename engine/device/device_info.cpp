#include "engine/device/device_info.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

std::string ProcessorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.starts_with("model name")) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "";
}

} // namespace

DeviceInfo::RuntimePlatform DeviceInfo::Platform() {
    return RuntimePlatform::LinuxPlayer;
}

bool DeviceInfo::InternetReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        reachable = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                    (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return reachable;
}

std::vector<std::pair<std::string, std::string>> DeviceInfo::SystemProperties() {
    utsname system{};
    uname(&system);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const long long megabytes =
        pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / (1024 * 1024) : 0;
    return {
        {"operatingSystem", std::string(system.sysname) + " " + system.release},
        {"deviceName", system.nodename},
        {"deviceModel", system.machine},
        {"processorCount", std::to_string(std::thread::hardware_concurrency())},
        {"processorType", ProcessorType()},
        {"systemMemorySize", std::to_string(megabytes)},
    };
}

} // namespace engine
