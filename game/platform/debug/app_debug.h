#pragma once

#include "engine/device/device_info.h"
#include "engine/scene/component.h"

namespace Zarn {

/// Lets a developer start an iPhone build from nothing: when the integer preference
/// "IsResetAllData" is 1 at start, every preference and the persistent data folder are wiped
/// (so the preference goes too). Nothing in the game writes that preference, and on every other
/// platform it is ignored.
class AppDebug : public engine::Component {
public:
    static constexpr const char* kResetKey = "IsResetAllData";

    /// Whether the data was wiped.
    static bool ResetIfAsked(engine::DeviceInfo::RuntimePlatform platform);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
