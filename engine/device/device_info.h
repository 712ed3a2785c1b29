#pragma once

#include "engine/device/system_language.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Facts about the machine the game runs on, read when asked.
class DeviceInfo {
public:
    enum class RuntimePlatform : std::uint8_t {
        LinuxPlayer,
        OSXPlayer,
        WindowsPlayer,
        IPhonePlayer,
        Android,
        WebGLPlayer
    };

    static RuntimePlatform Platform();
    /// The language of the user's locale (the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
    /// that is set); every Chinese locale reads as `Chinese`, an unset or "C" locale as English.
    static SystemLanguage Language();
    /// The country of the user's locale in upper case ("zh_TW.UTF-8" gives "TW"); empty when
    /// the locale names none.
    static std::string Country();
    /// The kind of network the device reaches the internet through.
    enum class NetworkReachability : std::uint8_t {
        NotReachable,
        ReachableViaCarrierDataNetwork,
        ReachableViaLocalAreaNetwork,
    };
    /// One network interface as the system lists it: its name and its `IFF_` flags.
    struct NetworkInterface {
        std::string name;
        unsigned flags = 0;
    };

    /// Whether some network other than loopback is up; it says nothing of a given server.
    static bool InternetReachable();
    /// The kind of network that is up now (see `ReachabilityOf`).
    static NetworkReachability InternetReachability();
    /// The kind of network that these interfaces give. Loopback and interfaces that are down or
    /// not running count for nothing; a mobile-broadband modem ("wwan...") is mobile data, unless
    /// some other network is up too, which the system then prefers; any other is a local network.
    static NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);
    /// Hands an http or https address to the desktop's browser; false, with nothing opened, for
    /// any other address or where there is no desktop to open it on (a headless run).
    static bool OpenUrl(const std::string& url);
    /// Named properties of the system, in a fixed order: operating system, device name and
    /// model, processor count and type, memory in megabytes.
    static std::vector<std::pair<std::string, std::string>> SystemProperties();
    /// One of those properties by name; empty for a name that is not among them.
    static std::string SystemProperty(std::string_view name);
};

} // namespace engine
