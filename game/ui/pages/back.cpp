/*
 * Decides by runtime platform whether a back key exists: Android and the three desktop players say
 * yes, anything not listed says no.
 */
#include "game/ui/pages/back.h"

#include "engine/device/device_info.h"

namespace ZarnGUI {

bool Back::PlatformHasBackKey() {
    using Platform = engine::DeviceInfo::RuntimePlatform;
    switch (engine::DeviceInfo::Platform()) {
    case Platform::Android:
    case Platform::LinuxPlayer:
    case Platform::WindowsPlayer:
    case Platform::OSXPlayer:
        return true;
    default:
        return false;
    }
}

} // namespace ZarnGUI
