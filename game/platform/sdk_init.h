#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// Starts the device and channel services once per run, at the first frame of the login scene,
/// which waits for `Inited` before it signs the player in. A second one (the login scene loaded
/// again) does nothing.
class SDKInit : public engine::Component {
public:
    static inline bool Inited = false;

    /// The crash reporter's app id, the second underscore-separated part of the package's
    /// "CrashReporter-AppId" meta-data; none when that is absent or has no second part.
    static std::optional<std::string> CrashReporterAppId(const std::optional<std::string>& metaData);

    /// What the crash reporter is set up with. The user is a digest of the device id, never the id
    /// itself: a guest signs in with that id, and a crash report is no place for it.
    struct CrashReporterConfig {
        std::string appId;
        bool debugMode = false;
        std::string channel;
        std::string version;
        std::string user;
        int reportDelay = 0;
    };
    /// None when the package carries no usable app id, and the crash reporter is skipped.
    static std::optional<CrashReporterConfig> CrashReporterSettings();
    /// The extras each crash report carries, in their order.
    static std::vector<std::pair<std::string, std::string>> CrashReporterLogCallbackExtrasHandler();

protected:
    void OnFirstFrame() override;

private:
    static void InitCrashReporter();
};

} // namespace Zarn
