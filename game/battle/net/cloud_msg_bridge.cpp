/*
 * Carries shots, hits and missile events either to the room or straight to the local units. The
 * online bridge boxes each record and raises it as a room event. The offline bridge keeps the
 * missile locks in the battle context, filters out repeated hits, applies the damage itself and
 * broadcasts the result to local listeners. Its counted hits are static, so they last from battle
 * to battle until they are explicitly forgotten.
 */
#include "game/battle/net/cloud_msg_bridge.h"

#include "engine/base/value.h"
#include "engine/relay/relay_client.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"

#include <fmt/format.h>
#include <memory>

namespace Zarn {

namespace {

// Copies the record to the heap, so the boxed value does not depend on the caller's reference.
template <typename T>
engine::Value Box(const T& record) {
    return engine::Value(std::make_shared<T>(record));
}

/// A damage record as the kind it is, which decides its code on the wire.
engine::Value BoxDamage(const DamageData& data) {
    // The copy is made from the static type, so each kind has to be cast before boxing; boxed
    // through the base reference, a missile hit would lose its own fields.
    if (const auto* missile = dynamic_cast<const MissileDamageData*>(&data))
        return Box(*missile);
    if (const auto* cannon = dynamic_cast<const CannonDamageData*>(&data))
        return Box(*cannon);
    if (const auto* terrain = dynamic_cast<const TerrainDamageData*>(&data))
        return Box(*terrain);
    return Box(data);
}

void Raise(std::uint8_t code, engine::Value content) {
    RoomClient::RaiseEvent(code, content, true);
}

} // namespace

void CloudMsgBridge_Online::MissileFire(const MissileFireData& data) {
    Raise(PlaneEventCode::MissileFire, Box(data));
}
void CloudMsgBridge_Online::CannonFire(const CannonFireData& data) {
    Raise(PlaneEventCode::CannonFire, Box(data));
}
void CloudMsgBridge_Online::ApplyDamage(const DamageData& data) {
    Raise(PlaneEventCode::ApplyDamage, BoxDamage(data));
}
void CloudMsgBridge_Online::SetMissileTargetNull(const UnTrackData& data) {
    Raise(PlaneEventCode::SetMissileTargetNull, Box(data));
}
void CloudMsgBridge_Online::SetHavTargetMissileOnDestroy(const UnTrackData& data) {
    Raise(PlaneEventCode::SetHavTargetMissileOnDestroy, Box(data));
}

std::string CloudMsgBridge_Offline::getPlayerFireIdKey(std::uint8_t hashCode, std::int16_t fireId) {
    return fmt::format("{}_{}", hashCode, fireId);
}

void CloudMsgBridge_Offline::ForgetAppliedDamage() {
    _missileHits.clear();
    _terrainHits.clear();
}

void CloudMsgBridge_Offline::MissileFire(const MissileFireData& data) {
    // Target 0 stands for a shot without a lock, which leaves no entry to warn about.
    if (data.TargetHashCode != 0)
        BattleContext::MissileLockedPlayerDict[getPlayerFireIdKey(data.HashCode, data.FireId)] = data.TargetHashCode;
}

void CloudMsgBridge_Offline::SetMissileTargetNull(const UnTrackData& data) {
    BattleContext::MissileLockedPlayerDict.erase(getPlayerFireIdKey(data.AttackerHashCode, data.FireId));
}

void CloudMsgBridge_Offline::SetHavTargetMissileOnDestroy(const UnTrackData& data) {
    BattleContext::MissileLockedPlayerDict.erase(getPlayerFireIdKey(data.AttackerHashCode, data.FireId));
}

bool CloudMsgBridge_Offline::CountOnce(const DamageData& data) {
    // The insertion itself is the test: it fails when the pair is already there. A second report
    // of attacker 12's shot 7 finds (12, 7) and returns false.
    if (const auto* missile = dynamic_cast<const MissileDamageData*>(&data))
        return _missileHits.emplace(data.AttackerHashCode, missile->FireId).second;
    if (dynamic_cast<const TerrainDamageData*>(&data) != nullptr)
        return _terrainHits.emplace(data.HashCode, data.DieCount).second;
    // Cannon hits and plain damage have no such key and count every time.
    return true;
}

// A repeated report ends before any effect, broadcast included. Otherwise the broadcast goes out
// even if the unit is missing or already dead, with Deadly left at 0.
void CloudMsgBridge_Offline::ApplyDamage(const DamageData& data) {
    if (!CountOnce(data))
        return;
    UnitManager* unit =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->GetUnitManager(data.HashCode) : nullptr;
    BroadcastDamageData broadcast;
    broadcast.HashCode = data.HashCode;
    broadcast.AttackHashCode = data.AttackerHashCode;
    broadcast.CritMultiplier = data.CritMultiplier;
    broadcast.DamageSource = data.DamageSource;
    broadcast.Damage = data.Damage;
    broadcast.Deadly = 0;

    UnitActionBase* action = unit ? unit->Action.Get() : nullptr;
    if (action != nullptr && action->IsAlive()) {
        action->ApplyDamage(data.AttackerHashCode, data.Damage, static_cast<DamageSource>(data.DamageSource));
        // Checked again after the damage, so only the hit that ends the life calls Die and is
        // reported as deadly.
        if (!action->IsAlive()) {
            unit->Die(engine::ByteDict{});
            broadcast.Deadly = 1;
        }
    }
    // The missile is spent once its hit counts, so its lock goes too, whether or not the target
    // was still alive.
    if (const auto* missile = dynamic_cast<const MissileDamageData*>(&data))
        BattleContext::MissileLockedPlayerDict.erase(getPlayerFireIdKey(data.AttackerHashCode, missile->FireId));
    Messenger<BroadcastDamageData>::Broadcast(kUnitDecreaseHP, broadcast);
}

ICloudMsgBridge& CloudContainer::MsgBridge() {
    // Asked anew on each call, so a change of mode takes effect with the next report; a kept
    // reference would miss it.
    if (engine::RelayClient::OfflineMode())
        return _offlineMsgBridge;
    return _onlineMsgBridge;
}

CloudContainer& Game::Container() {
    static CloudContainer container;
    return container;
}

} // namespace Zarn
