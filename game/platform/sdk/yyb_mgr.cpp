/*
 * Keeps one sign-in choice under a single preference key, shared by saving, reading and deleting.
 */
#include "game/platform/sdk/yyb_mgr.h"

#include "engine/device/preferences.h"
#include "game/data/config/game_config_extensions.h"

namespace Zarn {

void YYBMgr::SaveChoosePlatform(const std::string& platform) {
    if (platform.empty())
        return;
    engine::Preferences::SetString(kPlatformKey, platform);
    engine::Preferences::Save();
}

std::optional<std::string> YYBMgr::IsChoosePlatform() {
    // The key is tested first, so that no stored choice comes back as nullopt rather than as some
    // text.
    if (!engine::Preferences::HasKey(kPlatformKey))
        return std::nullopt;
    return engine::Preferences::GetString(kPlatformKey);
}

void YYBMgr::DeleteChoosePlatform() {
    if (GameConfigExtensions::IsYYBChannel())
        engine::Preferences::DeleteKey(kPlatformKey);
}

} // namespace Zarn
