/*
 * Holds the state the unit behaviours share and announces their births and deaths. InitUnitAction
 * has to come first: it sets the manager, the keeper and the unit type that the other methods
 * read. HP is then lowered by ApplyDamage or overwritten by UpdateUnitData, and neither of them
 * announces a death. That happens in Die, which UnitManager::Die calls, just as its Live calls
 * Born or Revive.
 */
#include "game/battle/units/unit_action_base.h"

#include "engine/scene/game_object.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/flight/weapons/missile_pool.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/battle/net/unit_property.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/special_attributes.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {} // namespace

// UnitManager::InitUnitManager calls this before any birth. HP is not among the values read here,
// so the unit does not count as alive until something else sets it.
void UnitActionBase::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    Manager = &unitManager;
    // Taken from the manager once, so the manager must have found its keeper by now. With an empty
    // Keeper, IsAlive answers false whatever the HP.
    Keeper = unitManager.Keeper;
    HashCode = RoomTable::Read<std::uint8_t>(parameters, CloudMsgKey::HashCode);
    UnitAlias = RoomTable::Read<std::string>(parameters, CloudMsgKey::NickName);
    Camp = RoomTable::Read(parameters, CloudMsgKey::Camp, Camp::Null);
    _unitType = RoomTable::Read(parameters, CloudMsgKey::UnitType, UnitType::PlayerPlane);
    SpecificType = RoomTable::Read(parameters, CloudMsgKey::SpecificType, SpecificType::Planes);
    UnitProperty = RoomTable::Object<Zarn::UnitProperty>(parameters, CloudMsgKey::UnitProperty);
    LifeCount = RoomTable::Read<std::uint8_t>(parameters, CloudMsgKey::LifeCount);
    DieCount = RoomTable::Read<std::uint8_t>(parameters, CloudMsgKey::DieCount);
}

void UnitActionBase::ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource source) {
    // A unit already at or below 0 takes no further damage, so late hits add nothing to the
    // player's total.
    if (HP <= 0.0f)
        return;
    // Damage the player deals counts toward the battle's total, never more than the unit had left.
    if (BattlefieldUnitsMgr::Exist()) {
        const BattlefieldUnitsMgr& units = *BattlefieldUnitsMgr::Inst();
        const UnitManager* attacker = units.GetUnitManager(attackActorNr);
        // The null test matters: with an unknown attacker code and no player unit, the comparison
        // alone would match null with null and count the damage.
        if (attacker != nullptr && attacker == units.PlayerUnitManager.Get())
            BattleEventsCollector::Inst().OnOutputDamage(std::fmin(damage, HP), source);
    }
    // Subtracted last, because the total above needs the HP from before the hit: 50 damage on 30
    // HP counts 30 and leaves -20.
    HP -= damage;
}

// The reported values replace the local ones outright, including whatever ApplyDamage had taken
// off since. UnitBridge compares LifeCount before it calls this.
void UnitActionBase::UpdateUnitData(const engine::ByteDict& data) {
    HP = RoomTable::Read<float>(data, CloudMsgKey::Hp);
    LifeCount = RoomTable::Read<std::uint8_t>(data, CloudMsgKey::LifeCount);
}

void UnitActionBase::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) {
    UnitProperty = std::move(unitProperty);
    UnitHierarchyKeeper* keeper = Keeper.Get();
    // The keeper holds its target as a plain component, so an absent one, or one of another type,
    // gives null and the copy is skipped.
    auto* missileTarget = keeper != nullptr ? dynamic_cast<MissileTarget*>(keeper->MissileTarget.Get()) : nullptr;
    if (missileTarget != nullptr && UnitProperty) {
        missileTarget->InterferMLockRng = UnitProperty->InterferMLockRng;
        missileTarget->InterferMLockSpd = UnitProperty->InterferMLockSpd;
    }
}

MissileTrace* UnitActionBase::MissileFire_Base(std::int16_t fireId, UnitManager* attacker,
                                               const Zarn::MissileProperty& missileProperty, engine::Vector3 position,
                                               engine::Quaternion rotation, float startSpeed,
                                               engine::Vector3 rotateSpeed, UnitManager* target, bool isLocal) {
    MissileTrace* missile = MissilePool::CreatePooled(position, rotation);
    if (missile != nullptr)
        missile->SetUp(fireId, attacker, missileProperty, startSpeed, rotateSpeed, target, isLocal);
    return missile;
}

// HP alone is not enough: an online unit waiting to revive stays in the scene with its root object
// inactive.
bool UnitActionBase::IsAlive() const {
    const UnitHierarchyKeeper* keeper = Keeper.Get();
    const engine::GameObject* root = keeper ? keeper->RootObj() : nullptr;
    return root != nullptr && root->IsActiveInHierarchy() && HP > 0.0f;
}

float UnitActionBase::GetHpProgress() const {
    // Without a property, or with a maximum of 0, the progress is 0 and the division is never
    // reached.
    const float maximum = UnitProperty ? UnitProperty->OriginalHP : 0.0f;
    if (maximum <= 0.0f)
        return 0.0f;
    // With a maximum of 200, 50 HP gives 0.25, -20 gives 0 and 250 gives 1.
    return std::clamp(HP / maximum, 0.0f, 1.0f);
}

bool UnitActionBase::IsSpecialAttrActive(PlaneAttrType attrType) const {
    // The qualifier is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return Zarn::IsSpecialAttrActive(attrType, GetEnergyProgress(), GetHpProgress());
}

void UnitActionBase::Announce() const {
    UnitManager* manager = Manager.Get();
    // Everything but the player's own plane goes out as kAIUnitInit, the planes of remote players
    // included.
    Messenger<UnitManager*>::Broadcast(_unitType == UnitType::PlayerPlane ? kPlayerInit : kAIUnitInit, manager);
}

void UnitActionBase::Born() {
    Announce();
}

// Sends the same message as Born, so a listener cannot tell a revival from a first birth by it.
void UnitActionBase::Revive() {
    Announce();
}

void UnitActionBase::Die() {
    // Planes of remote players take this branch too; only the player's own plane switches the HUD
    // off.
    if (_unitType != UnitType::PlayerPlane) {
        Messenger<UnitManager*>::Broadcast(kAIDestroyByMission, Manager.Get());
        Messenger<>::Broadcast(kAIDestroy);
    } else {
        Messenger<>::Broadcast(kPlayerDestroy);
        Messenger<bool>::Broadcast(kToggleHUD, false);
    }
    target.Reset();
}

} // namespace Zarn
