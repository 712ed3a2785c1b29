/*
 * Looks up the reward for a destroyed ground unit by choosing the attribute table for its kind and
 * reading the gold of the row for its level. Four kinds have a table, and another kind is logged
 * and pays nothing.
 */
#include "game/battle/modes/etc_unit_attr_utils.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"
#include "game/battle/flight/ground/balloon_bomb_attr_cfg_data.h"
#include "game/battle/flight/ground/radar_attr_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <string>

namespace Zarn {

namespace {

// Gives the reflected name for the log, or the plain number if reflection knows no name for the
// value.
std::string NameOf(SpecificType value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<SpecificType>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::int32_t EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType type, std::int32_t level) {
    // The "gold" of the level's row in the kind's attribute table; a level without a row pays 0.
    switch (type) {
    case SpecificType::BalloonBomb: {
        // The level goes to the table unchanged, and the row may be null. If level 3 has a row
        // with gold 50, the result is 50; if it has no row, the result is 0 and nothing is logged.
        const BalloonBombAttr* row = CfgDataCollection::GetTextCfg<BalloonBombAttrCfgData>()->GetBalloonBombAttr(level);
        return row != nullptr ? row->gold : 0;
    }
    case SpecificType::AAGun: {
        const AAGunAttr* row = CfgDataCollection::GetTextCfg<AAGunAttrCfgData>()->GetAAGunAttr(level);
        return row != nullptr ? row->gold : 0;
    }
    case SpecificType::AAMissile: {
        const AAMissileAttr* row = CfgDataCollection::GetTextCfg<AAMissileAttrCfgData>()->GetAAMissileAttr(level);
        return row != nullptr ? row->gold : 0;
    }
    case SpecificType::RadarUnit: {
        const RadarUnitAttr* row = CfgDataCollection::GetTextCfg<RadarAttrCfgData>()->GetRadarUnitAttr(level);
        return row != nullptr ? row->gold : 0;
    }
    default:
        // A new kind needs a case of its own above, or it ends here with an error and no gold.
        engine::Log::Error(NameOf(type) + " 未配置.");
        return 0;
    }
}

} // namespace Zarn
