#pragma once

#include "game/battle/net/battle_records.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zarn {

struct BroadcastDamageData;
struct CannonDamageData;
struct CannonFireData;
struct CannonProperty;
struct Coord;
struct MissileDamageData;
struct MissileFireData;
struct MissileProperty;
struct PlaneProperty;
struct TerrainDamageData;
struct UnitProperty;

/// The battle records that travel as custom values of the relay, each under its one-byte code
/// with a payload fixed to the byte, so that the room plugins of the server and of offline battles
/// read exactly what a client writes. `Register` runs once, when the room plugin is made.
///
/// Fixed-size records are written into a buffer of their own kind, with no allocation: the
/// bytes returned stay valid until the next record of that kind is written.
class CustomTypes {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Payload = std::span<const std::uint8_t>;

    static constexpr std::uint8_t kCoord = 68;
    static constexpr std::uint8_t kPlaneProperty = 0;
    static constexpr std::uint8_t kMissileProperty = 1;
    static constexpr std::uint8_t kCannonProperty = 2;
    static constexpr std::uint8_t kUnitProperty = 3;
    static constexpr std::uint8_t kTransformSyncData = 4;
    static constexpr std::uint8_t kCannonFireData = 5;
    static constexpr std::uint8_t kMissileFireData = 6;
    static constexpr std::uint8_t kUnTrackData = 7;
    static constexpr std::uint8_t kChangedUnitData = 8;
    static constexpr std::uint8_t kBroadcastDamageData = 10;
    static constexpr std::uint8_t kTimeData = 11;
    static constexpr std::uint8_t kTerrainDamageData = 12;
    static constexpr std::uint8_t kCannonDamageData = 13;
    static constexpr std::uint8_t kMissileDamageData = 14;

    static constexpr std::size_t kSyncStateSize = 47;
    static constexpr std::size_t kSyncHeaderSize = 7;

    /// Registers every kind with the relay, in the order of their codes' table. Registrations
    /// that the relay refuses (a second call) are ignored.
    static void Register();

    static Payload SerializeUnitProperty(const UnitProperty& record);
    static UnitProperty DeserializeUnitProperty(Payload payload);
    static Payload SerializePlaneProperty(const PlaneProperty& record);
    static PlaneProperty DeserializePlaneProperty(Payload payload);
    static Payload SerializeCannonProperty(const CannonProperty& record);
    static CannonProperty DeserializeCannonProperty(Payload payload);
    static Payload SerializeMissileProperty(const MissileProperty& record);
    static MissileProperty DeserializeMissileProperty(Payload payload);
    static Payload SerializeCoord(const Coord& record);
    static Coord DeserializeCoord(Payload payload);

    /// The one record allocated per write, at exactly 7 + 47 bytes a state.
    static Bytes SerializeTransformSyncData(const TransformSyncData<SyncState>& record);
    static TransformSyncData<SyncState> DeserializeTransformSyncData(Payload payload);
    static Payload SerializeCannonFireData(const CannonFireData& record);
    static CannonFireData DeserializeCannonFireData(Payload payload);
    static Payload SerializeMissileFireData(const MissileFireData& record);
    static MissileFireData DeserializeMissileFireData(Payload payload);
    static Payload SerializeUnTrackData(const UnTrackData& record);
    static UnTrackData DeserializeUnTrackData(Payload payload);
    static Payload SerializeBroadcastDamageData(const BroadcastDamageData& record);
    static BroadcastDamageData DeserializeBroadcastDamageData(Payload payload);
    static Payload SerializeTimeData(const TimeData& record);
    static TimeData DeserializeTimeData(Payload payload);
    static Payload SerializeTerrainDamageData(const TerrainDamageData& record);
    static TerrainDamageData DeserializeTerrainDamageData(Payload payload);
    static Payload SerializeCannonDamageData(const CannonDamageData& record);
    static CannonDamageData DeserializeCannonDamageData(Payload payload);
    static Payload SerializeMissileDamageData(const MissileDamageData& record);
    static MissileDamageData DeserializeMissileDamageData(Payload payload);
};

} // namespace Zarn
