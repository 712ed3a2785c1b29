/*
 * Turns the config text into a table from player level to boss level and answers lookups from it.
 * Each load empties the table first, so after a null text every lookup gives 0.
 */
#include "game/world/map/map_refresh_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::int32_t MapRefreshCfgData::GetUnlockBossAtPlayerLevel(std::int32_t playerLevel) const {
    const auto found = _unlockBossDic.find(playerLevel);
    return found != _unlockBossDic.end() ? found->second : 0;
}

void MapRefreshCfgData::Load(const std::optional<std::string>& text) {
    _unlockBossDic.clear();
    if (!text)
        return;
    const auto object = engine::Json::Parse(*text).AsDict();
    const engine::Value* boss = object != nullptr ? object->Find("boss") : nullptr;
    const auto levels = boss != nullptr ? boss->AsDict() : nullptr;
    if (levels == nullptr)
        throw engine::InvalidCastError("mapRefresh has no \"boss\" object");
    // JSON keys are text, so each goes through a Value to become a number: {"5": 2} makes player
    // level 5 open boss level 2.
    for (const auto& [playerLevel, bossLevel] : *levels)
        _unlockBossDic[engine::Value(playerLevel).ToInt32()] = bossLevel.ToInt32();
}

} // namespace Zarn
