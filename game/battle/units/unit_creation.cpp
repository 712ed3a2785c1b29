// The battle container's unit creation: the parameter tables of an offline battle's units.

#include "engine/base/log.h"
#include "game/battle/flight/ground/etc_unit_property_set_up.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/battle/units/unit_pos.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"

namespace Zarn {

namespace {

// The first three records are written whatever they hold. The two free weapons get a key only when
// they exist, so a plane without them leaves those keys out of the table.
void SetRecords(engine::ByteDict& table, const PropertyCfg::PlaneRecords& records) {
    table.Set(CloudMsgKey::UnitProperty, engine::Value(records.plane));
    table.Set(CloudMsgKey::CannonProperty, engine::Value(records.cannon));
    table.Set(CloudMsgKey::MissileProperty, engine::Value(records.missile));
    if (records.freeCannon)
        table.Set(CloudMsgKey::FreeCannonProperty, engine::Value(records.freeCannon));
    if (records.freeMissile)
        table.Set(CloudMsgKey::FreeMissileProperty, engine::Value(records.freeMissile));
}

} // namespace

// Builds the table in two steps: who and where the plane is, from the arguments and fixed values,
// then its property records, worked out from the player's profiles for this plane code. Unlike
// CreateUnit it has no failure exit of its own.
UnitHierarchyKeeper* CloudContainer::CreatePlayerPlane(const std::string& planeCode, const std::string& activeCannon,
                                                       const std::string& activeMissile, engine::Vector3 position,
                                                       engine::Vector3 rotation, std::uint8_t lifeCount) {
    engine::ByteDict table;
    // The player has a fixed code, while CreateUnit draws one for each unit it makes.
    table.Set(CloudMsgKey::HashCode, engine::Value(HashCodeMgr::PlayerHashCode));
    table.Set(CloudMsgKey::UnitCode, engine::Value(planeCode));
    // The player is on the blue side whatever the mission; other units bring their camp in their
    // UnitPos.
    table.Set(CloudMsgKey::Camp, engine::Value(Camp::Blue));
    table.Set(CloudMsgKey::Position, engine::Value(position));
    table.Set(CloudMsgKey::Rotation, engine::Value(rotation));
    table.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::Planes));
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::PlayerPlane));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(0));
    // UnitActionBase::InitUnitAction reads this key. In an offline Map_Duel a count below 3 makes
    // UnitManager::InitUnitManager revive the plane instead of having it born.
    table.Set(CloudMsgKey::LifeCount, engine::Value(lifeCount));
    table.Set(CloudMsgKey::ClientId, engine::Value(RoomPlugin::LocalClientId()));
    table.Set(CloudMsgKey::IsMyself, engine::Value(true));
    const auto equip = ProfileMgr::EquipProfile();
    const std::vector<std::string> active = equip->GetAllActiveEquipments(planeCode);
    // ConfigPlane takes the missile before the cannon, the reverse of this method's own
    // parameters. Both are strings, so the order needs care when either list changes.
    const PropertyCfg::PlaneRecords records = PropertyCfg::ConfigPlane(
        planeCode, ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode), activeMissile, activeCannon,
        &ProfileMgr::TechProfile()->GetTechRecordDic(planeCode), active, equip->GetAllStrengthenEquipments(planeCode),
        ProfileMgr::PremiumsProfile()->Snapshot(), static_cast<std::int32_t>(BattleContext::GameMode()), nullptr);
    SetRecords(table, records);
    return SceneObjectCreator::CreateLocalPlayer(table);
}

// Fills in the properties that depend on the kind of unit first and the common keys after. The
// result is null when the plane's attributes or the ground unit's row cannot be found, when the
// kind is not handled, or when no hash code is left; in these cases nothing is created.
UnitHierarchyKeeper* CloudContainer::CreateUnit(const UnitPos& unitPos) {
    engine::ByteDict table;
    switch (unitPos.specificType) {
    case SpecificType::Planes:
    case SpecificType::RobotPlanes:
    case SpecificType::BossPlanes:
    case SpecificType::Pilotless: {
        PropertyCfg::PlaneRecords records;
        // Grade and unit code together select a computer plane's attributes. The records are
        // filled first and enter the table only on success.
        if (!PropertyCfg::ConfigAIPlaneWithSimpleAttr(unitPos.grade, unitPos.unitCode, records))
            return nullptr;
        SetRecords(table, records);
        break;
    }
    // For ground units only the kind and the grade select the row; the unit code plays no part in
    // it. Fill writes to the table itself, so there are no records to copy afterwards.
    case SpecificType::BalloonBomb:
    case SpecificType::AAGun:
    case SpecificType::AAMissile:
    case SpecificType::RadarUnit:
        // A ground unit's level table gives its hit points and weapon; without a row it is not made.
        if (!EtcUnitPropertySetUp::Fill(table, unitPos.specificType, unitPos.grade))
            return nullptr;
        break;
    // SpecificType::None ends here, as does any value outside the enum.
    default:
        return nullptr;
    }
    // Drawn only after the properties were found, so a unit that cannot be configured does not use
    // up a code.
    const std::uint8_t hashCode = HashCodeMgr::GetHashCode();
    if (hashCode == HashCodeMgr::kNoUnit)
        return nullptr; // every code is taken; the draw has logged it
    table.Set(CloudMsgKey::HashCode, engine::Value(hashCode));
    // UnitManager::BehaviourFor uses this kind, for computer planes and ground units, to choose
    // the behaviour class.
    table.Set(CloudMsgKey::SpecificType, engine::Value(unitPos.specificType));
    // The grade serves twice: it selected the properties above and is passed on as the AI's id.
    table.Set(CloudMsgKey::AIId, engine::Value(unitPos.grade));
    table.Set(CloudMsgKey::Position, engine::Value(unitPos.position));
    table.Set(CloudMsgKey::Rotation, engine::Value(unitPos.angle));
    table.Set(CloudMsgKey::Camp, engine::Value(unitPos.camp));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(unitPos.unitFlag));
    table.Set(CloudMsgKey::NickName, engine::Value(unitPos.alias));
    table.Set(CloudMsgKey::UnitCode, engine::Value(unitPos.unitCode));
    table.Set(CloudMsgKey::LifeCount, engine::Value(unitPos.lifeCount));
    // The player's table leaves this key out, and sets IsMyself instead.
    table.Set(CloudMsgKey::IsVirtual, engine::Value(true));
    return SceneObjectCreator::CreateUnit(table);
}

} // namespace Zarn
