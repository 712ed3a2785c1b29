/*
 * Picks the text keys for how a territory battle ended and builds a region's label, leaving the
 * wording to LanguageManager. Both result methods choose by role first and by win second, and give
 * an empty string for a role that is neither attacker nor defender. The label method reads the
 * region's level from the territory table, while the longer result text takes the level from its
 * caller.
 */
#include "game/battle/modes/game_result.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory_war_role.h"

// The results of territory battles and the names of regions.
namespace Zarn {

namespace {

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

} // namespace

std::string LocalizeUtils::GetTerritoryWarResult(GameResult result, TerritoryWarRole role) {
    // A result other than Win, whatever it is, reads as a failure.
    const bool win = result == GameResult::Win;
    if (role == TerritoryWarRole::Defender)
        return Text(win ? "Status_DefendSuccess" : "Status_DefendFailed");
    if (role == TerritoryWarRole::Attacker)
        return Text(win ? "Status_OccupySuccess" : "Status_OccupyFailed");
    return "";
}

std::string LocalizeUtils::GetTerritoryRegionResult(std::int32_t regionId, std::int32_t regionLevel, GameResult result,
                                                    TerritoryWarRole role) {
    const bool win = result == GameResult::Win;
    std::string_view key;
    if (role == TerritoryWarRole::Defender)
        key = win ? "Result_DefendSuccess" : "Result_DefendFailed";
    else if (role == TerritoryWarRole::Attacker)
        key = win ? "Result_OccupySuccess" : "Result_OccupyFailed";
    else
        return "";
    return LanguageManager::GetValue(key, GetTerritoryRegionName(regionId), GetTerritoryRegionLev(regionLevel));
}

std::string LocalizeUtils::GetTerritoryLevAndName(std::int32_t regionId, std::int32_t& level) {
    const auto row = CfgDataCollection::Get<RealTerritoryCfgData>()->GetTerritoryCfgItem(regionId);
    // A region without a row gets level 0, and its label is still built from that level and its
    // name.
    level = row != nullptr ? row->level : 0;
    return GetTerritoryRegionLev(level) + " " + GetTerritoryRegionName(regionId);
}

} // namespace Zarn
