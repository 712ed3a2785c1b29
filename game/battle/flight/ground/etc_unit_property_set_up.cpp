/*
 * Builds the property records of a ground unit from the level table of its kind and puts them into
 * the unit's parameter table. One entry point picks the filler by kind, and each filler looks up
 * its row before it writes anything, so a missing level leaves the parameter table unchanged.
 * Fresh records are made on every call, so units of the same level do not share them. The kill
 * gold is read from the same rows by a separate lookup.
 */
#include "game/battle/flight/ground/etc_unit_property_set_up.h"

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "game/battle/flight/ground/aa_gun_attr_cfg_data.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"
#include "game/battle/flight/ground/balloon_bomb_attr_cfg_data.h"
#include "game/battle/flight/ground/ground_unit_properties.h"
#include "game/battle/flight/ground/radar_attr_cfg_data.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/missile_property.h"
#include "game/data/tables/cfg_data_collection.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

// Missiles of a site live this long; the table does not say.
constexpr float kSiteMissileLiveTime = 8.0f;

// Writes two records: the unit's hit points with its range of pauses, and the cannon with its
// ballistics. Both are complete before either is stored.
bool FillGun(engine::ByteDict& table, std::int32_t level) {
    const AAGunAttr* row = CfgDataCollection::GetTextCfg<AAGunAttrCfgData>()->GetAAGunAttr(level);
    if (row == nullptr)
        return false;
    auto unit = std::make_shared<AAGunProperty>();
    unit->OriginalHP = static_cast<float>(row->hp);
    unit->MinInterval = row->minInterval;
    unit->MaxInterval = row->maxInterval;
    auto cannon = std::make_shared<CannonProperty>();
    cannon->Damage = row->damage;
    cannon->SetDistance(row->fireRange);
    cannon->Speed = row->speed;
    // The table's precision becomes the size of the shot's collider, so a larger value makes hits
    // easier.
    cannon->ColliderSize = row->precision;
    cannon->SetWeaponId(1);
    // Turns a rate into the time between shots: a frequency of 5 gives 0.2. The check avoids a
    // division by zero, and a rate of zero or less yields an interval of 0.
    cannon->SparkInterval = row->frequency > 0.0f ? 1.0f / row->frequency : 0.0f;
    cannon->HotTime = row->hotThreshold;
    table.Set(CloudMsgKey::UnitProperty, engine::Value(unit));
    table.Set(CloudMsgKey::CannonProperty, engine::Value(cannon));
    return true;
}

// Like the gun, but with a missile record and the list of reload times. This is the only filler
// that also sets the `IsVirtual` flag.
bool FillMissileSite(engine::ByteDict& table, std::int32_t level) {
    const AAMissileAttr* row = CfgDataCollection::GetTextCfg<AAMissileAttrCfgData>()->GetAAMissileAttr(level);
    if (row == nullptr)
        return false;
    auto unit = std::make_shared<AAMissileProperty>();
    unit->OriginalHP = static_cast<float>(row->hp);
    unit->ReloadSpd = row->reloadSpd;
    auto missile = std::make_shared<MissileProperty>();
    missile->Damage = row->damage;
    missile->TraceAbility = row->traceAbility;
    missile->LiveTime = kSiteMissileLiveTime;
    missile->ColliderSize = row->precision;
    missile->Speed = row->speed;
    missile->SpeedUp = row->acc;
    // Lock speed is a rate and the record wants a time: 0.5 gives 2, and 4 gives 0.25. A speed of
    // zero or less becomes a lock time of 0, not an endless one.
    missile->LockTime = row->lockSpeed > 0.0f ? 1.0f / row->lockSpeed : 0.0f;
    missile->SetWeaponId(1);
    missile->SetLockDistance(row->lockRange);
    missile->MaxRotateAngle = row->traceAngMax;
    table.Set(CloudMsgKey::UnitProperty, engine::Value(unit));
    table.Set(CloudMsgKey::MissileProperty, engine::Value(missile));
    table.Set(CloudMsgKey::IsVirtual, engine::Value(true));
    return true;
}

// A radar has no record type of its own: the jamming values fit in the common unit record, and no
// weapon is stored.
bool FillRadar(engine::ByteDict& table, std::int32_t level) {
    const RadarUnitAttr* row = CfgDataCollection::GetTextCfg<RadarAttrCfgData>()->GetRadarUnitAttr(level);
    if (row == nullptr)
        return false;
    auto unit = std::make_shared<UnitProperty>();
    unit->OriginalHP = static_cast<float>(row->hp);
    unit->InterferMLockRng = row->iMissileLockRange;
    unit->InterferMLockSpd = row->iMissileLockSpeed;
    unit->InterferMTraceAbility = row->iMissileTraceAbility;
    table.Set(CloudMsgKey::UnitProperty, engine::Value(unit));
    return true;
}

bool FillBalloonBomb(engine::ByteDict& table, std::int32_t level) {
    const BalloonBombAttr* row = CfgDataCollection::GetTextCfg<BalloonBombAttrCfgData>()->GetBalloonBombAttr(level);
    if (row == nullptr)
        return false;
    auto unit = std::make_shared<BalloonBombProperty>();
    // This table calls the hit points armor; they fill the same field as the hp of the other
    // kinds.
    unit->OriginalHP = static_cast<float>(row->armor);
    unit->Damage = static_cast<float>(row->damage);
    table.Set(CloudMsgKey::UnitProperty, engine::Value(unit));
    return true;
}

} // namespace

// Callers must check the result, since on false no unit record has been written by this call.
bool EtcUnitPropertySetUp::Fill(engine::ByteDict& table, SpecificType specificType, std::int32_t level) {
    bool filled = false;
    switch (specificType) {
    case SpecificType::AAGun:
        filled = FillGun(table, level);
        break;
    case SpecificType::AAMissile:
        filled = FillMissileSite(table, level);
        break;
    case SpecificType::RadarUnit:
        filled = FillRadar(table, level);
        break;
    case SpecificType::BalloonBomb:
        filled = FillBalloonBomb(table, level);
        break;
    // A kind that is no ground unit ends in the same error as a missing level.
    default:
        break;
    }
    if (!filled)
        engine::Log::Error(fmt::format("EtcUnitPropertySetUp: no ground unit {0} of level {1}",
                                       static_cast<int>(specificType), level));
    return filled;
}

// Reads the row directly and needs no earlier fill. Unlike the fill, a missing row or an unknown
// kind is not logged here.
std::int32_t EtcUnitPropertySetUp::KillGold(SpecificType specificType, std::int32_t level) {
    switch (specificType) {
    case SpecificType::AAGun: {
        const AAGunAttr* row = CfgDataCollection::GetTextCfg<AAGunAttrCfgData>()->GetAAGunAttr(level);
        return row ? row->gold : 0;
    }
    case SpecificType::AAMissile: {
        const AAMissileAttr* row = CfgDataCollection::GetTextCfg<AAMissileAttrCfgData>()->GetAAMissileAttr(level);
        return row ? row->gold : 0;
    }
    case SpecificType::RadarUnit: {
        const RadarUnitAttr* row = CfgDataCollection::GetTextCfg<RadarAttrCfgData>()->GetRadarUnitAttr(level);
        return row ? row->gold : 0;
    }
    case SpecificType::BalloonBomb: {
        const BalloonBombAttr* row = CfgDataCollection::GetTextCfg<BalloonBombAttrCfgData>()->GetBalloonBombAttr(level);
        return row ? row->gold : 0;
    }
    default:
        return 0;
    }
}

} // namespace Zarn
