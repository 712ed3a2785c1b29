#include "game/core/device/utility.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"

#include <filesystem>
#include <fmt/format.h>

namespace Common {

using Platform = engine::DeviceInfo::RuntimePlatform;

bool Utility::InternetReachabe() {
    return engine::DeviceInfo::InternetReachable();
}

std::optional<std::string> Utility::GetPlatformName() {
    return GetPlatform(engine::DeviceInfo::Platform());
}

std::optional<std::string> Utility::GetPlatform(Platform platform) {
    switch (platform) {
    case Platform::OSXPlayer:
        return "OSX";
    case Platform::WindowsPlayer:
        return "Windows";
    case Platform::IPhonePlayer:
        return "iOS";
    case Platform::Android:
        return "Android";
    case Platform::WebGLPlayer:
        return "WebGL";
    case Platform::LinuxPlayer:
        // The desktop build fetches its own content folders.
        return "Linux";
    }
    return std::nullopt;
}

std::string Utility::GetSystemInfo() {
    std::string text;
    for (const auto& [name, value] : engine::DeviceInfo::SystemProperties())
        text += fmt::format("{0:<50}\t{1:<50}\n", name, value);
    return text;
}

void Utility::ResetAllData() {
    // PENDING(assets): clear the cache of downloaded asset bundles first.
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    std::error_code ignored;
    std::filesystem::remove_all(engine::Paths::PersistentDataFolder(), ignored);
}

} // namespace Common
