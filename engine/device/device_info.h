#pragma once

#include <cstdint>
#include <string>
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
    /// Whether some network other than loopback is up; it says nothing of a given server.
    static bool InternetReachable();
    /// Named properties of the system, in a fixed order: operating system, device name and
    /// model, processor count and type, memory in megabytes.
    static std::vector<std::pair<std::string, std::string>> SystemProperties();
};

} // namespace engine
