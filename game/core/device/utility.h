#pragma once

#include "engine/device/device_info.h"

#include <optional>
#include <string>

namespace Common {

/// Questions about the device and the application: whether a network is up, the platform's name
/// for content folders and update requests, a listing of system properties, and wiping all that
/// the application stored.
class Utility {
public:
    static bool InternetReachabe();
    /// The running platform's name; nothing for a platform without one.
    static std::optional<std::string> GetPlatformName();
    /// "OSX", "Windows", "iOS", "Android", "WebGL", "Linux"; nothing for any other.
    static std::optional<std::string> GetPlatform(engine::DeviceInfo::RuntimePlatform platform);
    /// One line per property: the name and the value, each padded to 50, a tab between.
    static std::string GetSystemInfo();
    /// Deletes the persistent data folder with everything in it; a failure ends the step quietly.
    static void ResetAllData();
    // PENDING(render): SetResolution, the routine that swaps the screen size with the enabled cameras off for a frame.
    // PENDING(net): PostJson, the prepared JSON POST request with its headers.
};

// PENDING(render): GLHelper, the screen-pixel line, rectangle, cross and disc drawing over the renderer's immediate
// lines.

} // namespace Common
