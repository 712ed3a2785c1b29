/*
 * Reports facts about the machine by asking the environment, `/proc`, SDL and POSIX calls; no
 * result is kept between calls. Language and country are both cut from the one locale name that
 * `LocaleName()` picks. Reachability first gathers the network interfaces and then judges them in
 * `ReachabilityOf()`, which makes no system call and so can be given a made-up list.
 */
#include "engine/device/device_info.h"

#include "engine/base/log.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <string_view>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

// The first "model name" line wins, as the file repeats it for each logical processor. A missing
// file or line gives an empty text.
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

/// The user's locale name, such as "de_AT.UTF-8"; LANGUAGE may list several, the first counts.
std::string LocaleName() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the search falls through to the next name.
        if (value == nullptr || *value == '\0')
            continue;
        std::string locale(value);
        // "de_AT:en" becomes "de_AT"; without a colon `find` gives npos and the whole text stays.
        return locale.substr(0, locale.find(':'));
    }
    return "";
}

} // namespace

DeviceInfo::RuntimePlatform DeviceInfo::Platform() {
    return RuntimePlatform::LinuxPlayer;
}

SystemLanguage DeviceInfo::Language() {
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 40> kCodes{{
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    }};
    const std::string locale = LocaleName();
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return SystemLanguage::English;
    // "de_AT.UTF-8" gives "de". The view points into `locale`, which must outlive it.
    const std::string_view code = std::string_view(locale).substr(0, locale.find_first_of("_.@"));
    // The match is exact and case-sensitive; a code outside the table ends as `Unknown`.
    for (const auto& [name, language] : kCodes) {
        if (name == code)
            return language;
    }
    return SystemLanguage::Unknown;
}

std::string DeviceInfo::Country() {
    const std::string locale = LocaleName();
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos)
        return "";
    // In "de_AT.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
    // remain: "AT". Without a suffix the length is huge and `substr` cuts it to what is left.
    std::string country = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    for (char& c : country)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

bool DeviceInfo::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("not opened, no web address: " + url);
        return false;
    }
    // The driver is null until SDL's video is initialised; that case and the windowless drivers
    // stop here, so no browser starts during headless runs.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") {
        Log::Info("no desktop to open " + url + " on");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    Log::Info("opened " + url + " in the browser");
    // True means SDL accepted the request, not that the page has loaded.
    return true;
}

bool DeviceInfo::InternetReachable() {
    return InternetReachability() != NetworkReachability::NotReachable;
}

DeviceInfo::NetworkReachability DeviceInfo::InternetReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
        if (entry->ifa_addr != nullptr)
            interfaces.push_back({entry->ifa_name != nullptr ? entry->ifa_name : "", entry->ifa_flags});
    // `getifaddrs` allocates the list, so it has to be released once the loop is done with it.
    freeifaddrs(list);
    return ReachabilityOf(interfaces);
}

// Any other running link outranks mobile broadband, whatever the order: "wwan0" with "eth0" gives
// the local network, "wwan0" alone the carrier, and loopback alone not reachable.
DeviceInfo::NetworkReachability DeviceInfo::ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    constexpr std::string_view kMobileBroadband = "wwan";
    bool carrier = false;
    for (const NetworkInterface& entry : interfaces) {
        // Both flags are needed: an interface can be enabled while its cable is unplugged.
        const bool up = (entry.flags & IFF_UP) != 0 && (entry.flags & IFF_RUNNING) != 0;
        if (!up || (entry.flags & IFF_LOOPBACK) != 0)
            continue;
        if (!entry.name.starts_with(kMobileBroadband))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<std::pair<std::string, std::string>> DeviceInfo::SystemProperties() {
    // Zeroed first, so the names read as empty texts should `uname` fail.
    utsname system{};
    uname(&system);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // `sysconf` gives -1 for an unknown value, which ends as 0 here. Otherwise 4194304 pages of
    // 4096 bytes make 16384 megabytes; widening before the multiplication avoids overflow where
    // `long` has 32 bits.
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

// Builds the full list for each lookup, so a caller needing several entries does better with
// `SystemProperties()`. An unknown name gives an empty text.
std::string DeviceInfo::SystemProperty(std::string_view name) {
    for (auto& [key, value] : SystemProperties())
        if (key == name)
            return std::move(value);
    return {};
}

} // namespace engine
