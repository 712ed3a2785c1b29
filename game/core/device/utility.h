#pragma once

#include "engine/device/device_info.h"
#include "engine/scene/routine.h"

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
    /// A routine for a component's frame loop: at the end of this frame it switches the enabled
    /// cameras off and sets the screen to `width` x `height`, and at the end of the next frame it
    /// switches those cameras on again, so that no camera draws at the size in between. Cameras
    /// destroyed meanwhile are skipped.
    static engine::Routine SetResolution(int width, int height, bool fullscreen);
    // PENDING(net): PostJson, the prepared JSON POST request with its headers.
};

} // namespace Common
