#include "game/data/assets/loader.h"

#include "engine/assets/text_asset.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/startup/update/update_setting.h"

namespace Zarn {

UpdateSetting Loader::AppUpdateSettingsLoader() {
    if (!ABManager::IsAssetbundleLoaded("encrypted/scriptableconfig.ab"))
        return UpdateSetting();
    const std::string region = GameConfig::Region() == ServerRegion::China ? "China" : "Global";
    const std::string regional = "UpdateSetting_" + region;
    for (const auto& [name, logError] : {std::pair{regional, false}, std::pair{std::string("UpdateSetting"), true}}) {
        if (const auto asset = ScriptableConfigLoader(name, logError, CacheOption::None)) {
            if (auto setting = UpdateSetting::FromJson(asset->Text()))
                return *setting;
        }
    }
    return UpdateSetting();
}

} // namespace Zarn
