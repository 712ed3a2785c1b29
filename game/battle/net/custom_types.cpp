/*
 * Defines the byte layout of the battle's records and registers each with the relay under a
 * one-byte code. A field list per record names its wire fields in order, and the same list drives
 * a Writer when sending and a Reader when receiving, so the two directions stay in step. Records
 * of fixed size are written into one shared buffer per kind, while the state envelope and the unit
 * changes, whose length varies, get bytes of their own. Registration wraps each pair of functions
 * so that records travel as boxed values.
 */
#include "game/battle/net/custom_types.h"

#include "engine/base/value.h"
#include "engine/relay/custom_type_registry.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/battle/net/protocol.h"
#include "game/core/data/coord.h"

#include <array>
#include <mutex>

namespace Zarn {

namespace {

using Payload = CustomTypes::Payload;

/// Writes fields in order at a running offset.
struct Writer {
    // Only a view: whoever creates the Writer owns the bytes, and they have to hold all the fields
    // the list visits.
    std::span<std::uint8_t> buffer;
    std::int32_t offset = 0;

    template <typename T>
    void operator()(const T& value) {
        Protocol::Serialize(value, buffer, offset);
    }
};

/// Reads fields in order at a running offset.
struct Reader {
    Payload source;
    std::int32_t offset = 0;

    template <typename T>
    void operator()(T& value) {
        // Vectors have a reader that returns its result, while the other types are filled in
        // through a reference.
        if constexpr (std::is_same_v<T, engine::Vector3>)
            value = Protocol::DeserializeVector3(source, offset);
        else
            Protocol::Deserialize(value, source, offset);
    }
};

// Each record's wire fields, in wire order; one list serves writing and reading. The writer
// visits a const record through the same list, hence the templates on the record type.
template <typename Io, typename R>
void UnitFields(Io& io, R& r) {
    io(r.OriginalHP), io(r.InterferMTraceAbility), io(r.InterferMLockRng), io(r.InterferMLockSpd);
    io(r.ArmorRecoverPerSec), io(r.LowEnergy_EnergyRec), io(r.HighEnergy_DmgRdc), io(r.LowArmor_DmgRdc);
    io(r.HightEnergy_Atk), io(r.HighArmor_EnergyRec);
}

// The unit part comes first, so a plane payload opens with the 40 bytes of a unit. Thirty more
// fields of four bytes follow: 40 + 120 = 160.
template <typename Io, typename R>
void PlaneFields(Io& io, R& r) {
    UnitFields(io, r);
    io(r.MaxEnergy), io(r.baseMaxSpeed), io(r.MaxSpeed), io(r.NormalSpeed), io(r.MinSpeed), io(r.RotateSpeed);
    io(r.Acceleration), io(r.EnergyAddPerSec), io(r.MotionConsumeReduce), io(r.MissileDmgReduce);
    io(r.CannonDmgReduce), io(r.DodgeMotionSpd), io(r.Aero_DmgRdc), io(r.SpeedScaleOnClimb);
    io(r.EnergyConsumeSubScaleOnAcc), io(r.SpeedDownScaleOnDecelerate), io(r.AllStuntRangeAddScale);
    io(r.RollStuntRangeAddScale), io(r.PitchStuntRangeAddScale), io(r.BackflipStuntRangeAddScale);
    io(r.AllStuntEnergySubScale), io(r.RollStuntEnergySubScale), io(r.PitchStuntEnergySubScale);
    io(r.BackflipStuntEnergySubScale), io(r.TeammateMTraceAbilityAddScale), io(r.MTraceAbilityAddScaleByTeammate);
    io(r.TeammateMTraceAbilityAddArea), io(r.TeammateCPrecisionAddScale), io(r.CPrecisionAddScaleByTeammate);
    io(r.TeammateCPrecisionAddArea);
}

// One byte for the weapon number and ten fields of four bytes make 41. The cannon code, weapon
// name and squared distance are not sent; the last two are rebuilt on reading.
template <typename Io, typename R>
void CannonFields(Io& io, R& r) {
    io(r.WeaponId), io(r.Damage), io(r.Distance), io(r.ColliderSize), io(r.Speed), io(r.PierceDamage);
    io(r.PierceDamageProb), io(r.Count), io(r.HotTime), io(r.ColdTime), io(r.SparkInterval);
}

// The weapon number's single byte and sixteen fields of four bytes make 65.
template <typename Io, typename R>
void MissileFields(Io& io, R& r) {
    io(r.WeaponId), io(r.Count), io(r.Damage), io(r.ColliderSize), io(r.Speed), io(r.SpeedUp), io(r.LockTime);
    io(r.LockDistance), io(r.LiveTime), io(r.MaxRotateAngle), io(r.TraceAbility), io(r.X2DamageProbability);
    io(r.ElecDamage), io(r.ElecDamageProb), io(r.ParamY), io(r.TraceAbilityAdd), io(r.ReloadTime);
}

template <typename Io, typename R>
void CoordFields(Io& io, R& r) {
    io(r.Position), io(r.Angle);
}

// The common head of both kinds of shot; a change here moves the fields that follow it in each of
// them.
template <typename Io, typename R>
void FireFields(Io& io, R& r) {
    io(r.HashCode), io(r.WeaponId), io(r.ClientTime), io(r.FireId);
}

template <typename Io, typename R>
void CannonFireFields(Io& io, R& r) {
    FireFields(io, r);
    io(r.IsCannonPressed), io(r.CannonLeftTime), io(r.ConsumeCount);
}

template <typename Io, typename R>
void MissileFireFields(Io& io, R& r) {
    FireFields(io, r);
    io(r.TargetHashCode), io(r.IsLeft);
}

template <typename Io, typename R>
void UnTrackFields(Io& io, R& r) {
    io(r.AttackerHashCode), io(r.FireId);
}

template <typename Io, typename R>
void BroadcastFields(Io& io, R& r) {
    io(r.HashCode), io(r.AttackHashCode), io(r.Damage), io(r.DamageSource), io(r.CritMultiplier), io(r.Deadly);
}

template <typename Io, typename R>
void TimeFields(Io& io, R& r) {
    io(r.Time1), io(r.Time2);
}

// No damage amount travels with a crash, only who crashed, when, and in which life.
template <typename Io, typename R>
void TerrainDamageFields(Io& io, R& r) {
    io(r.HashCode), io(r.ClientTime), io(r.DieCount);
}

// With one-byte codes and death count, a two-byte fire id and four-byte numbers this comes to 1 +
// 4 + 4 + 1 + 2 + 1 + 4 = 17. Damage source and critical multiplier are not on the wire.
template <typename Io, typename R>
void CannonDamageFields(Io& io, R& r) {
    io(r.HashCode), io(r.Damage), io(r.ClientTime), io(r.DieCount), io(r.FireId), io(r.AttackerHashCode);
    io(r.WeaponColliderSize);
}

// Extends the cannon layout: 17 bytes, then a four-byte distance and two vectors of 12, 45 in all.
template <typename Io, typename R>
void MissileDamageFields(Io& io, R& r) {
    CannonDamageFields(io, r);
    io(r.TargetInitDiatance), io(r.TargetForward), io(r.MissileForward);
}

// Time and Ping are left out, because they are set on receipt. A field added here also has to be
// counted in kSyncStateSize, which sizes the envelope.
template <typename Io, typename R>
void SyncStateFields(Io& io, R& r) {
    io(r.HashCode), io(r.DieCount), io(r.Flag), io(r.Position), io(r.EulerAngles), io(r.Forward), io(r.CurSpeed);
    io(r.CurEnergy);
}

/// The one buffer of a fixed-size kind, filled under its lock and zeroed first, so that the
/// unused tail of the fire records is always zero.
template <std::size_t N>
class Scratch {
public:
    // The payload is a view of this buffer, not a copy. It holds its contents only until the next
    // Write of the same kind, so a caller has to use or copy it before then. The whole buffer is
    // returned, so the length is N however many bytes the fields fill.
    template <typename Fill>
    Payload Write(Fill fill) {
        const std::lock_guard lock(_mutex);
        _bytes.fill(0);
        Writer writer{_bytes};
        fill(writer);
        return Payload(_bytes.data(), _bytes.size());
    }

private:
    std::array<std::uint8_t, N> _bytes{};
    std::mutex _mutex;
};

// Fields that the list does not visit keep what the record's default construction gives them.
template <typename R, typename Fields>
R ReadRecord(Payload payload, Fields fields) {
    R record;
    Reader reader{payload};
    fields(reader, record);
    return record;
}

// The registry deals in boxed values, so a record read from the wire is moved into shared
// ownership under its own type.
template <typename R>
engine::Value Boxed(R record) {
    return engine::Value(std::make_shared<R>(std::move(record)));
}

// Hands the serializer's view on as it is, without a copy here; the buffer's lifetime rule
// therefore reaches the code that receives the payload.
template <typename R, typename Serialize, typename Deserialize>
void RegisterArray(std::uint8_t code, Serialize serialize, Deserialize deserialize) {
    engine::CustomTypeRegistry::Register(
        typeid(R), code, engine::CustomTypeRegistry::ArrayWriter([serialize](const engine::Value& value) -> Payload {
            return serialize(*value.AsObject<R>());
        }),
        [deserialize](Payload payload) { return Boxed(deserialize(payload)); });
}

// Appends a copy to the outgoing bytes and returns the length added. That length is a 16-bit
// signed number, so a payload must stay within 32767 bytes.
template <typename R, typename Serialize, typename Deserialize>
void RegisterStream(std::uint8_t code, Serialize serialize, Deserialize deserialize) {
    engine::CustomTypeRegistry::Register(
        typeid(R), code,
        engine::CustomTypeRegistry::StreamWriter([serialize](CustomTypes::Bytes& out, const engine::Value& value) {
            const Payload payload = serialize(*value.AsObject<R>());
            out.insert(out.end(), payload.begin(), payload.end());
            return static_cast<std::int16_t>(payload.size());
        }),
        [deserialize](Payload payload) { return Boxed(deserialize(payload)); });
}

// Records whose size varies are written into bytes of their own.
template <typename R, typename Serialize, typename Deserialize>
void RegisterAllocated(std::uint8_t code, Serialize serialize, Deserialize deserialize) {
    // Here the serializer returns bytes it owns, so the payload does not depend on a shared
    // buffer. The same 16-bit limit on the length applies.
    engine::CustomTypeRegistry::Register(
        typeid(R), code,
        engine::CustomTypeRegistry::StreamWriter([serialize](CustomTypes::Bytes& out, const engine::Value& value) {
            const CustomTypes::Bytes payload = serialize(*value.AsObject<R>());
            out.insert(out.end(), payload.begin(), payload.end());
            return static_cast<std::int16_t>(payload.size());
        }),
        [deserialize](Payload payload) { return Boxed(deserialize(payload)); });
}

// Each size has to cover the fields of its record, so a longer field list needs a larger buffer.
// An exact fit is the rule for the property records: 40, 160, 41 and 65 bytes follow from their
// lists.
Scratch<40> gUnitScratch;
Scratch<160> gPlaneScratch;
Scratch<41> gCannonScratch;
Scratch<65> gMissileScratch;
Scratch<24> gCoordScratch;
Scratch<56> gCannonFireScratch;
Scratch<16> gMissileFireScratch;
Scratch<3> gUnTrackScratch;
Scratch<12> gBroadcastScratch;
Scratch<8> gTimeScratch;
Scratch<6> gTerrainDamageScratch;
Scratch<17> gCannonDamageScratch;
Scratch<45> gMissileDamageScratch;

} // namespace

// Has to run before the first of these records is sent or received. Properties and coordinates are
// streamed, the short event records go out as arrays, and the two records of varying length are
// allocated.
void CustomTypes::Register() {
    RegisterStream<Coord>(kCoord, &SerializeCoord, &DeserializeCoord);
    RegisterStream<PlaneProperty>(kPlaneProperty, &SerializePlaneProperty, &DeserializePlaneProperty);
    RegisterStream<MissileProperty>(kMissileProperty, &SerializeMissileProperty, &DeserializeMissileProperty);
    RegisterStream<CannonProperty>(kCannonProperty, &SerializeCannonProperty, &DeserializeCannonProperty);
    RegisterStream<UnitProperty>(kUnitProperty, &SerializeUnitProperty, &DeserializeUnitProperty);
    RegisterAllocated<TransformSyncData<SyncState>>(kTransformSyncData, &SerializeTransformSyncData,
                                                    &DeserializeTransformSyncData);
    RegisterArray<CannonFireData>(kCannonFireData, &SerializeCannonFireData, &DeserializeCannonFireData);
    RegisterArray<MissileFireData>(kMissileFireData, &SerializeMissileFireData, &DeserializeMissileFireData);
    RegisterArray<UnTrackData>(kUnTrackData, &SerializeUnTrackData, &DeserializeUnTrackData);
    // This serializer takes its record by non-const reference and clears the change flag, so
    // writing alters the boxed object itself.
    RegisterAllocated<ChangedUnitData>(kChangedUnitData, &ChangedUnitData::SerializeUnitData,
                                       &ChangedUnitData::DeserializeUnitData);
    RegisterArray<BroadcastDamageData>(kBroadcastDamageData, &SerializeBroadcastDamageData,
                                       &DeserializeBroadcastDamageData);
    RegisterArray<TimeData>(kTimeData, &SerializeTimeData, &DeserializeTimeData);
    RegisterArray<TerrainDamageData>(kTerrainDamageData, &SerializeTerrainDamageData, &DeserializeTerrainDamageData);
    RegisterArray<CannonDamageData>(kCannonDamageData, &SerializeCannonDamageData, &DeserializeCannonDamageData);
    RegisterArray<MissileDamageData>(kMissileDamageData, &SerializeMissileDamageData, &DeserializeMissileDamageData);
}

Payload CustomTypes::SerializeUnitProperty(const UnitProperty& record) {
    return gUnitScratch.Write([&](Writer& w) { UnitFields(w, record); });
}

// The unit part reads into a 40-byte layout: a longer payload is not a unit property.
UnitProperty CustomTypes::DeserializeUnitProperty(Payload payload) {
    if (payload.size() > 40)
        throw engine::IndexError("a unit property is 40 bytes, not " + std::to_string(payload.size()));
    return ReadRecord<UnitProperty>(payload, UnitFields<Reader, UnitProperty>);
}

Payload CustomTypes::SerializePlaneProperty(const PlaneProperty& record) {
    return gPlaneScratch.Write([&](Writer& w) { PlaneFields(w, record); });
}

PlaneProperty CustomTypes::DeserializePlaneProperty(Payload payload) {
    return ReadRecord<PlaneProperty>(payload, PlaneFields<Reader, PlaneProperty>);
}

Payload CustomTypes::SerializeCannonProperty(const CannonProperty& record) {
    return gCannonScratch.Write([&](Writer& w) { CannonFields(w, record); });
}

CannonProperty CustomTypes::DeserializeCannonProperty(Payload payload) {
    CannonProperty record = ReadRecord<CannonProperty>(payload, CannonFields<Reader, CannonProperty>);
    // The field list fills members directly and bypasses the setters, so these run again on the
    // values just read. Weapon 3 with a distance of 200 gets the name "C3" and a squared distance
    // of 40000.
    record.SetWeaponId(record.WeaponId);
    record.SetDistance(record.Distance);
    return record;
}

Payload CustomTypes::SerializeMissileProperty(const MissileProperty& record) {
    return gMissileScratch.Write([&](Writer& w) { MissileFields(w, record); });
}

MissileProperty CustomTypes::DeserializeMissileProperty(Payload payload) {
    MissileProperty record = ReadRecord<MissileProperty>(payload, MissileFields<Reader, MissileProperty>);
    // As with the cannon, the raw values go through their setters once more.
    record.SetWeaponId(record.WeaponId);
    record.SetLockDistance(record.LockDistance);
    return record;
}

Payload CustomTypes::SerializeCoord(const Coord& record) {
    return gCoordScratch.Write([&](Writer& w) { CoordFields(w, record); });
}

Coord CustomTypes::DeserializeCoord(Payload payload) {
    // Two vectors of three four-byte numbers fill the 24 bytes exactly.
    if (payload.size() > 24)
        throw engine::IndexError("a coordinate is 24 bytes, not " + std::to_string(payload.size()));
    return ReadRecord<Coord>(payload, CoordFields<Reader, Coord>);
}

CustomTypes::Bytes CustomTypes::SerializeTransformSyncData(const TransformSyncData<SyncState>& record) {
    // Sized exactly in advance, because the Writer fills existing bytes and does not grow them.
    // Two states take the header plus twice the state size.
    Bytes bytes(kSyncHeaderSize + kSyncStateSize * record.States.size());
    Writer writer{bytes};
    writer(record.ServerTimestamp);
    writer(record.Ping);
    // The count travels in one byte, so an envelope may carry at most 255 states.
    writer(static_cast<std::uint8_t>(record.States.size()));
    for (const SyncState& state : record.States)
        SyncStateFields(writer, state);
    return bytes;
}

TransformSyncData<SyncState> CustomTypes::DeserializeTransformSyncData(Payload payload) {
    TransformSyncData<SyncState> record;
    Reader reader{payload};
    reader(record.ServerTimestamp);
    reader(record.Ping);
    std::uint8_t count = 0;
    reader(count);
    // The count decides how many states are read. Each starts from its defaults, so Time and Ping
    // are 0 until the receiver sets them; the envelope's own timestamp and ping were read above.
    record.States.resize(count);
    for (SyncState& state : record.States)
        SyncStateFields(reader, state);
    return record;
}

Payload CustomTypes::SerializeCannonFireData(const CannonFireData& record) {
    return gCannonFireScratch.Write([&](Writer& w) { CannonFireFields(w, record); });
}

CannonFireData CustomTypes::DeserializeCannonFireData(Payload payload) {
    // Only the listed fields are read; the zeroed tail of the fixed-size payload is ignored.
    return ReadRecord<CannonFireData>(payload, CannonFireFields<Reader, CannonFireData>);
}

Payload CustomTypes::SerializeMissileFireData(const MissileFireData& record) {
    return gMissileFireScratch.Write([&](Writer& w) { MissileFireFields(w, record); });
}

MissileFireData CustomTypes::DeserializeMissileFireData(Payload payload) {
    return ReadRecord<MissileFireData>(payload, MissileFireFields<Reader, MissileFireData>);
}

Payload CustomTypes::SerializeUnTrackData(const UnTrackData& record) {
    // One byte of attacker and two of fire id fill the three bytes.
    return gUnTrackScratch.Write([&](Writer& w) { UnTrackFields(w, record); });
}

UnTrackData CustomTypes::DeserializeUnTrackData(Payload payload) {
    return ReadRecord<UnTrackData>(payload, UnTrackFields<Reader, UnTrackData>);
}

Payload CustomTypes::SerializeBroadcastDamageData(const BroadcastDamageData& record) {
    return gBroadcastScratch.Write([&](Writer& w) { BroadcastFields(w, record); });
}

BroadcastDamageData CustomTypes::DeserializeBroadcastDamageData(Payload payload) {
    return ReadRecord<BroadcastDamageData>(payload, BroadcastFields<Reader, BroadcastDamageData>);
}

Payload CustomTypes::SerializeTimeData(const TimeData& record) {
    return gTimeScratch.Write([&](Writer& w) { TimeFields(w, record); });
}

TimeData CustomTypes::DeserializeTimeData(Payload payload) {
    return ReadRecord<TimeData>(payload, TimeFields<Reader, TimeData>);
}

Payload CustomTypes::SerializeTerrainDamageData(const TerrainDamageData& record) {
    return gTerrainDamageScratch.Write([&](Writer& w) { TerrainDamageFields(w, record); });
}

TerrainDamageData CustomTypes::DeserializeTerrainDamageData(Payload payload) {
    return ReadRecord<TerrainDamageData>(payload, TerrainDamageFields<Reader, TerrainDamageData>);
}

Payload CustomTypes::SerializeCannonDamageData(const CannonDamageData& record) {
    return gCannonDamageScratch.Write([&](Writer& w) { CannonDamageFields(w, record); });
}

CannonDamageData CustomTypes::DeserializeCannonDamageData(Payload payload) {
    return ReadRecord<CannonDamageData>(payload, CannonDamageFields<Reader, CannonDamageData>);
}

Payload CustomTypes::SerializeMissileDamageData(const MissileDamageData& record) {
    return gMissileDamageScratch.Write([&](Writer& w) { MissileDamageFields(w, record); });
}

MissileDamageData CustomTypes::DeserializeMissileDamageData(Payload payload) {
    return ReadRecord<MissileDamageData>(payload, MissileDamageFields<Reader, MissileDamageData>);
}

} // namespace Zarn
