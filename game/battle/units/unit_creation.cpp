// The battle container's unit creation: the parameter tables of an offline battle's units.

#include "engine/base/log.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/battle/units/unit_pos.h"

namespace Zarn {

UnitHierarchyKeeper* CloudContainer::CreatePlayerPlane(const std::string& planeCode, const std::string& activeCannon,
                                                       const std::string& activeMissile, engine::Vector3 position,
                                                       engine::Vector3 rotation, std::uint8_t lifeCount) {
    engine::ByteDict table;
    table.Set(CloudMsgKey::HashCode, engine::Value(HashCodeMgr::PlayerHashCode));
    table.Set(CloudMsgKey::UnitCode, engine::Value(planeCode));
    table.Set(CloudMsgKey::Camp, engine::Value(Camp::Blue));
    table.Set(CloudMsgKey::Position, engine::Value(position));
    table.Set(CloudMsgKey::Rotation, engine::Value(rotation));
    table.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::Planes));
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::PlayerPlane));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(0));
    table.Set(CloudMsgKey::LifeCount, engine::Value(lifeCount));
    table.Set(CloudMsgKey::ClientId, engine::Value(RoomPlugin::LocalClientId()));
    table.Set(CloudMsgKey::IsMyself, engine::Value(true));
    // PENDING(battle/modes): the battle plane property set-up computes the plane, cannon, missile and
    // free-weapon properties of the plane and its active weapons (activeCannon, activeMissile) for
    // BattleContext::GameMode(), from the player's equipment, technologies and premiums.
    (void)activeCannon;
    (void)activeMissile;
    return SceneObjectCreator::CreateLocalPlayer(table);
}

UnitHierarchyKeeper* CloudContainer::CreateUnit(const UnitPos& unitPos) {
    const std::uint8_t hashCode = HashCodeMgr::GetHashCode();
    if (hashCode == HashCodeMgr::kNoUnit)
        return nullptr; // every code is taken; the draw has logged it
    engine::ByteDict table;
    table.Set(CloudMsgKey::HashCode, engine::Value(hashCode));
    table.Set(CloudMsgKey::SpecificType, engine::Value(unitPos.specificType));
    table.Set(CloudMsgKey::AIId, engine::Value(unitPos.grade));
    table.Set(CloudMsgKey::Position, engine::Value(unitPos.position));
    table.Set(CloudMsgKey::Rotation, engine::Value(unitPos.angle));
    table.Set(CloudMsgKey::Camp, engine::Value(unitPos.camp));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(unitPos.unitFlag));
    table.Set(CloudMsgKey::NickName, engine::Value(unitPos.alias));
    table.Set(CloudMsgKey::UnitCode, engine::Value(unitPos.unitCode));
    table.Set(CloudMsgKey::LifeCount, engine::Value(unitPos.lifeCount));
    table.Set(CloudMsgKey::IsVirtual, engine::Value(true));
    switch (unitPos.specificType) {
    case SpecificType::Planes:
    case SpecificType::RobotPlanes:
    case SpecificType::BossPlanes:
    case SpecificType::Pilotless:
        // PENDING(battle/modes): the property set-up's simple computer plane of this grade and code
        // gives the unit, cannon and missile properties.
        break;
    case SpecificType::BalloonBomb:
    case SpecificType::AAGun:
    case SpecificType::AAMissile:
    case SpecificType::RadarUnit:
        // PENDING(battle/flight): the ground units' level tables ("etcUnit_*") give their
        // properties; the ground units come with the ground-unit actors.
        break;
    default:
        return nullptr;
    }
    return SceneObjectCreator::CreateUnit(table);
}

} // namespace Zarn
