#include "game/platform/debug/app_debug.h"

#include "engine/device/preferences.h"
#include "game/core/device/utility.h"

namespace Zarn {

bool AppDebug::ResetIfAsked(engine::DeviceInfo::RuntimePlatform platform) {
    if (platform != engine::DeviceInfo::RuntimePlatform::IPhonePlayer)
        return false;
    if (engine::Preferences::GetInt(kResetKey, 0) != 1)
        return false;
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    Common::Utility::ResetAllData();
    return true;
}

void AppDebug::OnObjectCreated() {
    ResetIfAsked(engine::DeviceInfo::Platform());
}

} // namespace Zarn
