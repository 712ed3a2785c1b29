/*
 * Gives a unit its identity and its behaviour, and runs its births and deaths. OnObjectCreated
 * links manager, keeper and any behaviour already on the object; InitUnitManager then reads the
 * parameters and adds a behaviour if there is none. Offline it starts the unit's life at once,
 * while online UnitBridge calls Born, Revive and Die as reports arrive. Each of these goes through
 * the battlefield list, the behaviour and the keeper, in that order.
 */
#include "game/battle/units/unit_manager.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/core/base/messenger.h"

#include <array>

namespace Zarn {

namespace {

/// A unit of the duel keeps its earlier lives: fewer than this left means it comes back revived.
constexpr std::uint8_t kDuelFullLives = 3;

// The names stand in the order of the enum's values, so AAGun, which is 4, finds the fifth. A new
// kind needs its name at the same place; a value past the end gives "?".
const char* SpecificName(SpecificType type) {
    static constexpr std::array kNames{"Planes",    "RobotPlanes", "BossPlanes", "BalloonBomb", "AAGun",
                                       "AAMissile", "RadarUnit",   "Pilotless",  "None"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

const char* UnitTypeName(UnitType type) {
    static constexpr std::array kNames{"PlayerPlane", "RemotePlayerPlane", "AIPlane", "Etc"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

} // namespace

void UnitManager::OnObjectCreated() {
    if (!Keeper)
        Keeper = GetGameObject().GetComponent<UnitHierarchyKeeper>();
    // The link is made in both directions, but a manager already set on the keeper is left alone.
    if (UnitHierarchyKeeper* keeper = Keeper.Get(); keeper != nullptr && !keeper->Manager)
        keeper->Manager = this;
    // A unit built with its behaviour on its template (the player's plane) keeps that one.
    if (!Action)
        Action = GetGameObject().GetComponent<UnitActionBase>();
}

// Returns the class name under which InitUnitManager looks the behaviour up, so renaming a
// behaviour class means changing it here too. An empty string means the combination has no
// behaviour. The specific kind matters only for AIPlane and Etc, and Pilotless units of type Etc
// fly with the computer planes' behaviour.
const char* UnitManager::BehaviourFor(Zarn::UnitType unitType, Zarn::SpecificType specificType) {
    switch (unitType) {
    case UnitType::PlayerPlane:
        return "PlayerPlaneAction";
    case UnitType::RemotePlayerPlane:
        return "MirrorPlaneAction";
    case UnitType::AIPlane:
        switch (specificType) {
        case SpecificType::Planes:
        case SpecificType::RobotPlanes:
        case SpecificType::BossPlanes:
            return "AIPlaneAction";
        default:
            return "";
        }
    case UnitType::Etc:
        switch (specificType) {
        case SpecificType::BalloonBomb:
            return "BalloonBombAction";
        case SpecificType::AAGun:
            return "AAGunAction";
        case SpecificType::AAMissile:
            return "AAMissileAction";
        case SpecificType::RadarUnit:
            return "RadarUnitAction";
        case SpecificType::Pilotless:
            return "AIPlaneAction";
        default:
            return "";
        }
    }
    // Reached only for a unit type outside the four cases, as each of them returns.
    return "";
}

void UnitManager::InitUnitManager(const engine::ByteDict& parameters) {
    HashCode = RoomTable::Read<std::uint8_t>(parameters, CloudMsgKey::HashCode);
    Camp = RoomTable::Read(parameters, CloudMsgKey::Camp, Camp::Null);
    UnitType = RoomTable::Read(parameters, CloudMsgKey::UnitType, UnitType::PlayerPlane);
    SpecificType = RoomTable::Read(parameters, CloudMsgKey::SpecificType, SpecificType::Planes);
    UnitFlag = RoomTable::Read<std::int32_t>(parameters, CloudMsgKey::UnitFlag);
    IsVirtual = RoomTable::Read<bool>(parameters, CloudMsgKey::IsVirtual);
    IsMyself = RoomTable::Read<bool>(parameters, CloudMsgKey::IsMyself);

    // A behaviour found by OnObjectCreated is kept, and the type and kind then have no say in
    // which one is used.
    if (!Action) {
        const std::string behaviour = BehaviourFor(UnitType, SpecificType);
        if (behaviour.empty()) {
            // For Etc the specific kind is logged, for other types the unit type. An AIPlane of an
            // unlisted kind returns without a message. In each case the unit is neither
            // initialised nor born.
            if (UnitType == UnitType::Etc)
                engine::Log::Error(std::string("处理新单位详细类型: ") + SpecificName(SpecificType));
            else if (UnitType != UnitType::AIPlane)
                engine::Log::Error(std::string("处理新单位类型: ") + UnitTypeName(UnitType));
            return;
        }
        const engine::TypeInfo* type = engine::Reflection::Find(behaviour);
        if (type == nullptr || type->addComponent == nullptr) {
            engine::Log::Error("UnitManager: the behaviour " + behaviour + " is not in this build");
            return;
        }
        // The lookup by name yields a general component, so the cast confirms that it really is a
        // unit behaviour; otherwise Action stays empty.
        Action = dynamic_cast<UnitActionBase*>(&type->addComponent(GetGameObject()));
        if (!Action) {
            engine::Log::Error("UnitManager: " + behaviour + " is not a unit behaviour");
            return;
        }
    }
    // Has to come before the birth below: it sets the LifeCount compared there and the unit type
    // that decides which birth message goes out.
    Action->InitUnitAction(parameters, *this);

    // Online the unit waits here, initialised but not born, until UnitBridge brings the first
    // report.
    if (!engine::RelayClient::OfflineMode())
        return;
    // In Map_Duel a unit with 3 lives is born and one with 2 is revived; in other modes it is born
    // whatever the count.
    if (BattleContext::GameMode() == GameMode::Map_Duel && Action->LifeCount < kDuelFullLives)
        Revive(parameters);
    else
        Born(parameters);
}

// The common path of Born and Revive. The unit joins the list first, so it is already there when
// its behaviour announces it. The parameter table is not used here.
void UnitManager::Live(const engine::ByteDict&, bool isRevive) {
    if (BattlefieldUnitsMgr::Exist())
        BattlefieldUnitsMgr::Inst()->AddToList(*this);
    if (UnitActionBase* action = Action.Get()) {
        if (isRevive)
            action->Revive();
        else
            action->Born();
    }
    if (UnitHierarchyKeeper* keeper = Keeper.Get())
        keeper->Born(isRevive);
    // Cleared so that the next Die does its full work again.
    _isDie = false;
}

void UnitManager::Born(const engine::ByteDict& parameters) {
    Live(parameters, false);
}

void UnitManager::Revive(const engine::ByteDict& parameters) {
    Live(parameters, true);
}

void UnitManager::Die(const engine::ByteDict&) {
    // A second Die without a birth in between skips the removal and the calls to behaviour and
    // keeper, but the message below still goes out.
    if (!_isDie) {
        if (BattlefieldUnitsMgr::Exist())
            BattlefieldUnitsMgr::Inst()->RemoveUnit(*this);
        if (UnitActionBase* action = Action.Get())
            action->Die();
        if (UnitHierarchyKeeper* keeper = Keeper.Get())
            keeper->Die();
        _isDie = true;
    }
    // Read after the behaviour's Die, so a change made there would be included; a unit without a
    // behaviour reports 0 lives.
    const std::uint8_t lives = Action ? Action->LifeCount : std::uint8_t{0};
    Messenger<std::uint8_t, std::uint8_t>::Broadcast(kUnitDie, HashCode, lives);
}

} // namespace Zarn
