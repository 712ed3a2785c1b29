#include "game/battle/modes/etc_unit_attr_utils.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"

#include <string>

namespace Zarn {

namespace {

std::string NameOf(SpecificType value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<SpecificType>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::int32_t EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType type, std::int32_t level) {
    switch (type) {
    case SpecificType::BalloonBomb:
    case SpecificType::AAGun:
    case SpecificType::AAMissile:
    case SpecificType::RadarUnit:
        // PENDING(battle/flight): "gold" of the level's row of the kind's attribute table
        // ("etcUnit_balloonBomb", "etcUnit_AAGunAttr", "etcUnit_AAMissileAttr", "etcUnit_RadarAttr"),
        // which come with the ground units; a level without a row pays 0.
        (void)level;
        return 0;
    default:
        engine::Log::Error(NameOf(type) + " 未配置.");
        return 0;
    }
}

} // namespace Zarn
