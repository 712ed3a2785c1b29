#pragma once

#include "engine/device/device_info.h"
#include "engine/net/http_request.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    /// Deletes the download cache, every preference and the persistent data folder with everything
    /// in it; a failure ends the step quietly.
    static void ResetAllData();
    /// A routine for a component's frame loop: at the end of this frame it switches the enabled
    /// cameras off and sets the screen to `width` x `height` (with `fullscreen`, the picture drawn
    /// at that size over the whole window; else the window at that size), and at the end of the next frame it
    /// switches those cameras on again, so that no camera draws at the size in between. Cameras
    /// destroyed meanwhile are skipped.
    static engine::Routine SetResolution(int width, int height, bool fullscreen);
    /// A JSON POST (UTF-8, "application/json") with the given headers and time limit in seconds.
    static engine::Task<engine::HttpResponse> PostJson(const std::string& url, const std::string& json,
                                                       std::vector<std::pair<std::string, std::string>> headers,
                                                       int timeoutSeconds);
};

} // namespace Common
