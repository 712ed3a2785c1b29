#include "engine/base/errors.h"
#include "engine/relay/custom_type_registry.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/custom_types.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Bytes = std::vector<std::uint8_t>;

ChangedUnitData Unit(std::int16_t sequence, std::uint8_t hashCode) {
    ChangedUnitData data;
    data.SetSequence(sequence);
    data.SetHashCode(hashCode);
    return data;
}

TEST(ChangedUnitDataTest, OnlyWhatChangedTravels) {
    ChangedUnitData hpOnly = Unit(5, 12);
    hpOnly.SetHP(75.5f);
    EXPECT_EQ(ChangedUnitData::SerializeUnitData(hpOnly), (Bytes{0x00, 0x05, 0x0C, 0x01, 0x42, 0x97, 0x00, 0x00}));
    EXPECT_EQ(hpOnly.Flag, 0) << "the next write starts from nothing";
    EXPECT_EQ(ChangedUnitData::SerializeUnitData(hpOnly).size(), 4u);

    ChangedUnitData all = Unit(5, 12);
    all.SetHP(75.5f);
    all.SetLifeCount(2);
    all.SetDieCount(1);
    all.SetKillCount(3);
    all.SetScore(1200);
    const Bytes bytes = ChangedUnitData::SerializeUnitData(all);
    EXPECT_EQ(bytes, (Bytes{0x00, 0x05, 0x0C, 0x1F, 0x42, 0x97, 0x00, 0x00, 0x02, 0x01, 0x03, 0x00, 0x00, 0x04, 0xB0}));

    const ChangedUnitData back = ChangedUnitData::DeserializeUnitData(bytes);
    EXPECT_EQ(back.Score(), 1200);
    EXPECT_EQ(back.LifeCount(), 2);
    EXPECT_EQ(back.Parameters()->Count(), 7u) << "sequence, hash code and the five fields";
    const ChangedUnitData partial = ChangedUnitData::DeserializeUnitData(Bytes{0, 6, 12, 0x10, 0, 0, 0, 9});
    EXPECT_FALSE(partial.Parameters()->Contains(CloudMsgKey::Hp)) << "an absent field leaves no entry";
    EXPECT_EQ(partial.HP(), 0.0f);
    EXPECT_THROW(ChangedUnitData::DeserializeUnitData(Bytes{0, 6, 12, 0x10, 0, 0}), engine::IndexError);
}

TEST(ChangedUnitDataTest, SettersMarkRealChangesOnly) {
    ChangedUnitData data = Unit(1, 1);
    data.SetHP(100.0f);
    data.ClearFlag();
    data.SetHP(100.0005f);
    EXPECT_FALSE(data.HasData(0)) << "float noise";
    data.SetHP(100.002f);
    EXPECT_TRUE(data.HasData(0));
    data.SetHP(100.002f);
    EXPECT_TRUE(data.HasData(0)) << "once marked, the same value is stored again";
    data.SetScore(0);
    EXPECT_FALSE(data.HasData(4)) << "the value the table already has";
    EXPECT_EQ(data.ToString(), "HashCode:1,Sequence:1\nHP:100.002\n");
}

TEST(ChangedUnitDataTest, WiderFlagsReachTheirTopBit) {
    IntNetworkData wide;
    wide.SetCheck(31);
    EXPECT_TRUE(wide.HasData(31));
    NetworkDataCodec::Bytes out;
    NetworkDataCodec::WriteFlag(wide.Flag, sizeof(IntNetworkData::Flags), out);
    EXPECT_EQ(out, (Bytes{0x80, 0, 0, 0}));
}

TEST(ChangedUnitDataTest, TravelsThroughTheRelayAsItsKind) {
    engine::CustomTypeRegistry::Clear();
    CustomTypes::Register();
    auto data = std::make_shared<ChangedUnitData>(Unit(3, 4));
    data->SetKillCount(1);
    std::uint8_t code = 0;
    Bytes out;
    ASSERT_TRUE(engine::CustomTypeRegistry::Write(engine::Value(data), code, out));
    EXPECT_EQ(code, CustomTypes::kChangedUnitData);
    const auto back = engine::CustomTypeRegistry::Read(code, out).AsObject<ChangedUnitData>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->KillCount(), 1);
    engine::CustomTypeRegistry::Clear();
}

} // namespace
} // namespace Zarn
