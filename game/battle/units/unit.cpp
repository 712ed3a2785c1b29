/*
 * Holds the room's record of one unit and merges incoming updates into it. Init sets identity and
 * ownership; UpdateUnitData then drops stale packets, merges the rest, refreshes the typed fields
 * and finally tells the bridge.
 */
#include "game/battle/units/unit.h"

#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/unit_bridge.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Virtual players and NPC planes are run by the master client, so they are mirrors everywhere
// else. The answer can change when the master does, so it is computed on demand.
bool Unit::IsMirror() const {
    if (IsVirtual || UnitType == RoomUnitType::NPCPlane)
        return !engine::RelayClient::IsMasterClient();
    return !IsMyself;
}

void Unit::Init(std::uint8_t hashCode, const engine::ByteDict& unitData) {
    HashCode = hashCode;
    Camp = RoomTable::Read(unitData, CloudMsgKey::Camp, Camp::Null);
    UnitType = RoomTable::Read(unitData, CloudMsgKey::RoomUnitType, RoomUnitType::Player);
    TotalLifeCount = RoomTable::Read<std::uint8_t>(unitData, CloudMsgKey::TotalLifeCount);
    if (const auto actor = RoomTable::Table(unitData, CloudMsgKey::ActorProperties)) {
        ActorProperties = *actor;
        IsVirtual = RoomTable::Read<bool>(*actor, CloudMsgKey::IsVirtual);
        IsMyself = RoomTable::Read<std::string>(*actor, CloudMsgKey::ClientId) == RoomPlugin::LocalClientId();
    } else {
        ActorProperties = engine::ByteDict{};
        IsMyself = false;
    }
}

// Data without a sequence is accepted. After 10, another 10 passes but 9 is dropped; after 32767,
// -32768 passes because the sign changed.
bool Unit::CheckDataSequence(engine::ByteDict& data) {
    const engine::Value* found = data.Find(CloudMsgKey::Sequence);
    if (found == nullptr)
        return true;
    const auto sequence = static_cast<std::int16_t>(found->TryToInt32().value_or(0));
    if (!_sequenceInited) {
        _coreDataSequence = sequence;
        _sequenceInited = true;
    }
    // A change of sign means the 16-bit counter wrapped or crossed zero: the newer value wins.
    if (Sign(sequence) != Sign(_coreDataSequence) || sequence >= _coreDataSequence) {
        _coreDataSequence = sequence;
        // Taken out so that the counter is not merged into UnitData.
        data.Remove(CloudMsgKey::Sequence);
        return true;
    }
    engine::Log::Error(fmt::format("Hashcode({0}) 收到过时的数据! CoreData.UpdateTimestamp({1}) "
                                   "data.UpdateTimestamp({2}) Time : {3}",
                                   HashCode, _coreDataSequence, sequence, engine::Time::RealTimeSinceStartup()));
    return false;
}

void Unit::GetUnitVal() {
    KillCount = RoomTable::Read<std::uint8_t>(UnitData, CloudMsgKey::KillCount);
    DieCount = RoomTable::Read<std::uint8_t>(UnitData, CloudMsgKey::DieCount);
    LifeCount = RoomTable::Read<std::uint8_t>(UnitData, CloudMsgKey::LifeCount);
    HP = RoomTable::Read<float>(UnitData, CloudMsgKey::Hp);
    Score = RoomTable::Read<std::int32_t>(UnitData, CloudMsgKey::Score);
    const auto coord = RoomTable::Object<Zarn::Coord>(UnitData, CloudMsgKey::Coord);
    Coord = coord ? *coord : Zarn::Coord{};
}

// Takes a copy, because the sequence check removes a key from it.
void Unit::UpdateUnitData(engine::ByteDict data) {
    if (!CheckDataSequence(data))
        return;
    for (const auto& entry : data)
        UnitData.Set(entry.key, entry.value);
    // Reads the merged table, not the packet, so values absent from a partial update keep their
    // last state.
    GetUnitVal();
    UnitData.Set(CloudMsgKey::IsMirror, engine::Value(IsMirror()));
    UnitData.Set(CloudMsgKey::IsMyself, engine::Value(IsMyself));
    UnitData.Set(CloudMsgKey::IsVirtual, engine::Value(IsVirtual));
    if (Bridge)
        Bridge->UpdateUnitData();
}

} // namespace Zarn
