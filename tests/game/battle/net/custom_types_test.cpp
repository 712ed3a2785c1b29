/*
 * Pins the byte layouts of the battle records and what each becomes when read back. Protocol
 * supplies the big-endian primitives, CustomTypes builds whole records from them, and the relay
 * registry chooses a CustomTypes reader by a one-byte code. The sizes and offsets are written out
 * as numbers because both ends of a connection must agree on them, and a round trip alone would
 * not notice a layout that changed on both sides at once. Some fields are not sent; the reader
 * fills them in or leaves their default.
 */
#include "engine/base/errors.h"
#include "engine/relay/custom_type_registry.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_property.h"
#include "game/battle/net/protocol.h"
#include "game/core/data/coord.h"

#include <gtest/gtest.h>
#include <limits>

namespace Zarn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the payload as a vector of its own, which can be compared, sliced and kept.
Bytes Copy(CustomTypes::Payload payload) {
    return Bytes(payload.begin(), payload.end());
}

TEST(ProtocolTest, BigEndianPrimitives) {
    EXPECT_EQ(Protocol::SerializeFloat(1.0f), (Bytes{0x3F, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Protocol::SerializeShort(-2), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(Protocol::SerializeInt(1), (Bytes{0, 0, 0, 1}));
    const Bytes bytes{0xFF, 0xFF, 0x12};
    std::int32_t offset = 0;
    // The two bytes FF FF are -1, and the offset moves on by 2. Only 0x12 is left then, too little
    // for another short.
    EXPECT_EQ(Protocol::DeserializeShort(bytes, offset), -1);
    EXPECT_EQ(offset, 2);
    EXPECT_THROW(Protocol::DeserializeShort(bytes, offset), engine::IndexError) << "one byte left";
}

TEST(CustomTypesTest, ACannonBurstPressIsExactlyTheseBytes) {
    CannonFireData fire;
    fire.HashCode = 7;
    fire.WeaponId = 1;
    fire.ClientTime = 2.5f;
    fire.FireId = 300;
    fire.IsCannonPressed = 1;
    fire.CannonLeftTime = 1.25f;
    // In order: hash code 7, weapon 1, 2.5 as 40 20 00 00, fire id 300 as 01 2C, pressed 1, and
    // 1.25 as 3F A0 00 00. That is 13 bytes, and the fields left unset fill the rest of the 56
    // with zeros.
    Bytes expected{0x07, 0x01, 0x40, 0x20, 0x00, 0x00, 0x01, 0x2C, 0x01, 0x3F, 0xA0, 0x00, 0x00, 0x00, 0x00};
    expected.resize(56, 0);
    EXPECT_EQ(Copy(CustomTypes::SerializeCannonFireData(fire)), expected);
    const CannonFireData back = CustomTypes::DeserializeCannonFireData(expected);
    EXPECT_EQ(back.FireId, 300);
    EXPECT_EQ(back.CannonLeftTime, 1.25f);
}

TEST(CustomTypesTest, LayoutSizesAndTheFieldsThatStayHome) {
    EXPECT_EQ(CustomTypes::SerializeUnitProperty(UnitProperty{}).size(), 40u);
    PlaneProperty plane;
    plane.PlaneLevel = 9;
    plane.NormalSpeed = 120.0f;
    plane.TeammateCPrecisionAddArea = 3.0f;
    const Bytes planeBytes = Copy(CustomTypes::SerializePlaneProperty(plane));
    ASSERT_EQ(planeBytes.size(), 160u);
    // The test never sets this field, so the bytes pin both its offset and its default.
    EXPECT_EQ(Bytes(planeBytes.begin() + 64, planeBytes.begin() + 68), Protocol::SerializeFloat(50.0f))
        << "acceleration at 64, 50 by default";
    const PlaneProperty planeBack = CustomTypes::DeserializePlaneProperty(planeBytes);
    EXPECT_EQ(planeBack.PlaneLevel, 0) << "the level is not sent";
    EXPECT_EQ(planeBack.NormalSpeed, 120.0f);
    EXPECT_EQ(planeBack.TeammateCPrecisionAddArea, 3.0f);

    CannonProperty cannon;
    cannon.WeaponId = 3;
    cannon.Distance = 900.0f;
    const CannonProperty cannonBack =
        CustomTypes::DeserializeCannonProperty(Copy(CustomTypes::SerializeCannonProperty(cannon)));
    EXPECT_EQ(CustomTypes::SerializeCannonProperty(cannon).size(), 41u);
    // The name and the squared distance were not set on the record that was sent. The reader
    // derives them from the weapon id and the distance: 900 * 900 = 810000.
    EXPECT_EQ(cannonBack.WeaponName, "C3");
    EXPECT_EQ(cannonBack.DistanceSqr, 810000.0f);
    MissileProperty missile;
    missile.WeaponId = 12;
    missile.LockDistance = 20.0f;
    const MissileProperty missileBack =
        CustomTypes::DeserializeMissileProperty(Copy(CustomTypes::SerializeMissileProperty(missile)));
    EXPECT_EQ(CustomTypes::SerializeMissileProperty(missile).size(), 65u);
    EXPECT_EQ(missileBack.WeaponName, "M12");
    // Derived in the same way as for the cannon: 20 * 20 = 400.
    EXPECT_EQ(missileBack.LockDistanceSqr, 400.0f);

    EXPECT_EQ(CustomTypes::SerializeMissileFireData(MissileFireData{}).size(), 16u);
    EXPECT_EQ(CustomTypes::SerializeUnTrackData(UnTrackData{}).size(), 3u);
    EXPECT_EQ(CustomTypes::SerializeBroadcastDamageData(BroadcastDamageData{}).size(), 12u);
    EXPECT_EQ(CustomTypes::SerializeTimeData(TimeData{}).size(), 8u);
    TerrainDamageData crash;
    crash.Damage = 999.0f;
    crash.DieCount = 2;
    const Bytes crashBytes = Copy(CustomTypes::SerializeTerrainDamageData(crash));
    // The 999 set above is lost on purpose: the reader puts the largest float in its place, so the
    // amount read back does not depend on the sender's.
    EXPECT_EQ(crashBytes.size(), 6u) << "no amount travels";
    const TerrainDamageData crashBack = CustomTypes::DeserializeTerrainDamageData(crashBytes);
    EXPECT_EQ(crashBack.Damage, std::numeric_limits<float>::max()) << "a crash read back is still fatal";
    EXPECT_EQ(crashBack.DamageSource, 5);
    EXPECT_EQ(CustomTypes::SerializeCannonDamageData(CannonDamageData{}).size(), 17u);
    MissileDamageData hit;
    hit.FireId = -1;
    hit.MissileForward = engine::Vector3(0, 0, 1);
    const Bytes hitBytes = Copy(CustomTypes::SerializeMissileDamageData(hit));
    EXPECT_EQ(hitBytes.size(), 45u);
    // Fire id -1 is FF FF at offsets 10 and 11, and must be read as signed to come back as -1 and
    // not 65535.
    EXPECT_EQ(hitBytes[10], 0xFF);
    EXPECT_EQ(hitBytes[11], 0xFF);
    const MissileDamageData hitBack = CustomTypes::DeserializeMissileDamageData(hitBytes);
    EXPECT_EQ(hitBack.FireId, -1);
    EXPECT_EQ(hitBack.MissileForward.z, 1.0f);
    Coord coord{engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0)};
    EXPECT_EQ(CustomTypes::DeserializeCoord(Copy(CustomTypes::SerializeCoord(coord))), coord);
}

TEST(CustomTypesTest, PlaneStatesTravelInOneEnvelope) {
    TransformSyncData<SyncState> sync;
    sync.ServerTimestamp = 123456;
    sync.Ping = 80;
    sync.States.resize(2);
    sync.States[1].HashCode = 9;
    sync.States[1].CurEnergy = 0.75f;
    const Bytes bytes = CustomTypes::SerializeTransformSyncData(sync);
    // Seven bytes of header, the last of them the number of states, then 47 bytes per state: 7 + 2
    // * 47 = 101. The second state therefore starts at 7 + 47 = 54, with its hash code first.
    ASSERT_EQ(bytes.size(), 101u);
    EXPECT_EQ(bytes[6], 2);
    EXPECT_EQ(bytes[54], 9) << "the second state starts at 54";
    const TransformSyncData<SyncState> back = CustomTypes::DeserializeTransformSyncData(bytes);
    ASSERT_EQ(back.States.size(), 2u);
    EXPECT_EQ(back.States[1].CurEnergy, 0.75f);
    // The count still says two states, but a cut at 60 leaves only 6 of the second one's 47 bytes.
    EXPECT_THROW(CustomTypes::DeserializeTransformSyncData(Bytes(bytes.begin(), bytes.begin() + 60)),
                 engine::IndexError)
        << "a cut envelope is an error, not a read past its end";
}

TEST(CustomTypesTest, TheRelayCarriesRegisteredKindsByTheirCodes) {
    engine::CustomTypeRegistry::Clear();
    CustomTypes::Register();
    // Registering a second time must be harmless, so the call is repeated before the registry is
    // used.
    CustomTypes::Register();
    UnTrackData untrack{4, 77};
    std::uint8_t code = 0;
    Bytes out;
    ASSERT_TRUE(engine::CustomTypeRegistry::Write(engine::Value(std::make_shared<UnTrackData>(untrack)), code, out));
    EXPECT_EQ(code, CustomTypes::kUnTrackData);
    // The hash code takes one byte, and the fire id 77 takes two, high byte first.
    EXPECT_EQ(out, (Bytes{4, 0, 77}));
    const auto back = engine::CustomTypeRegistry::Read(code, out).AsObject<UnTrackData>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FireId, 77);
    // DamageData is not registered under a code, so Write reports failure through its result
    // instead of throwing.
    EXPECT_FALSE(engine::CustomTypeRegistry::Write(engine::Value(std::make_shared<DamageData>()), code, out))
        << "a plain damage record has no code";
    EXPECT_TRUE(engine::CustomTypeRegistry::Read(9, out).IsNone()) << "a free code reads as nothing";
    // Leaves no registered kinds behind for tests that run later in the same process.
    engine::CustomTypeRegistry::Clear();
}

} // namespace
} // namespace Zarn
