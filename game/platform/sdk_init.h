#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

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

protected:
    void OnFirstFrame() override;

private:
    static void InitCrashReporter();
};

} // namespace Zarn
