/*
 * Checks the delta format in which a record sends just the fields marked as changed: a flag with
 * one bit per field, then the marked values in field order. ChangedUnitData is compared with
 * literal bytes, header included. SampleRecord then takes the byte, short and int flag variants
 * through the same serializers with declared fields of its own. In both, a setter or Mark stores
 * the value and sets the bit, the writer follows the bits, and the reader rebuilds the flag and
 * the table from them. The last test sends a record through the relay's type registry.
 */
#include "engine/base/errors.h"
#include "engine/base/value_list.h"
#include "engine/relay/custom_type_registry.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/custom_types.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sequence and hash code identify the record and have no flag bit; they are written even when
// nothing else is.
ChangedUnitData Unit(std::int16_t sequence, std::uint8_t hashCode) {
    ChangedUnitData data;
    data.SetSequence(sequence);
    data.SetHashCode(hashCode);
    return data;
}

TEST(ChangedUnitDataTest, OnlyWhatChangedTravels) {
    ChangedUnitData hpOnly = Unit(5, 12);
    hpOnly.SetHP(75.5f);
    // 00 05 is the sequence, 0C is hash code 12, 01 is the flag with bit 0 for HP, and 42 97 00 00
    // is 75.5 as a big-endian float.
    EXPECT_EQ(ChangedUnitData::SerializeUnitData(hpOnly), (Bytes{0x00, 0x05, 0x0C, 0x01, 0x42, 0x97, 0x00, 0x00}));
    EXPECT_EQ(hpOnly.Flag, ByteNDataObjectFlag::None) << "the next write starts from nothing";
    // Writing cleared the flag, so the second write holds only two bytes of sequence, one of hash
    // code and one of flag.
    EXPECT_EQ(ChangedUnitData::SerializeUnitData(hpOnly).size(), 4u);

    ChangedUnitData all = Unit(5, 12);
    all.SetHP(75.5f);
    all.SetLifeCount(2);
    all.SetDieCount(1);
    all.SetKillCount(3);
    all.SetScore(1200);
    const Bytes bytes = ChangedUnitData::SerializeUnitData(all);
    // Flag 0x1F has the five low bits set. The values follow in bit order: HP in four bytes, then
    // lives 2, deaths 1 and kills 3 in one byte each, then 1200 as 00 00 04 B0, which makes 15
    // bytes in all.
    EXPECT_EQ(bytes, (Bytes{0x00, 0x05, 0x0C, 0x1F, 0x42, 0x97, 0x00, 0x00, 0x02, 0x01, 0x03, 0x00, 0x00, 0x04, 0xB0}));

    const ChangedUnitData back = ChangedUnitData::DeserializeUnitData(bytes);
    EXPECT_EQ(back.Score(), 1200);
    EXPECT_EQ(back.LifeCount(), 2);
    EXPECT_EQ(back.Parameters()->Count(), 7u) << "sequence, hash code and the five fields";
    // Flag 0x10 is bit 4 alone, so the four bytes after it are the score, 9.
    const ChangedUnitData partial = ChangedUnitData::DeserializeUnitData(Bytes{0, 6, 12, 0x10, 0, 0, 0, 9});
    EXPECT_FALSE(partial.Parameters()->Contains(CloudMsgKey::Hp)) << "an absent field leaves no entry";
    EXPECT_EQ(partial.HP(), 0.0f);
    // The flag announces a four-byte score but two bytes are left, so the read must throw.
    EXPECT_THROW(ChangedUnitData::DeserializeUnitData(Bytes{0, 6, 12, 0x10, 0, 0}), engine::IndexError);
}

TEST(ChangedUnitDataTest, SettersMarkRealChangesOnly) {
    ChangedUnitData data = Unit(1, 1);
    data.SetHP(100.0f);
    // The first SetHP marked bit 0; without clearing it the next check could not tell whether the
    // tiny step marked it again.
    data.ClearFlag();
    data.SetHP(100.0005f);
    EXPECT_FALSE(data.HasData(0)) << "float noise";
    // A step of 0.0005 leaves the bit clear and this value sets it, so the tolerance lies between
    // 0.0005 and 0.002.
    data.SetHP(100.002f);
    EXPECT_TRUE(data.HasData(0));
    data.SetHP(100.002f);
    EXPECT_TRUE(data.HasData(0)) << "once marked, the same value is stored again";
    data.SetScore(0);
    EXPECT_FALSE(data.HasData(4)) << "the value the table already has";
    EXPECT_EQ(data.ToString(), "HashCode:1,Sequence:1\nHP:100.002\n");
}

// A record of any width whose fields are the properties given, for the family's other variants.
template <typename Base>
class SampleRecord : public Base {
public:
    // GetPropertyInfos drops properties without an order and sorts the rest by it. A field's index
    // in the result is also its bit in the flag, so GetVal, Mark and the serializers must all use
    // this same list.
    explicit SampleRecord(std::span<const NDataProperty> declared) : fields(NetworkData::GetPropertyInfos(declared)) {}
    engine::Value GetVal(int i) const override { return this->Get(fields.at(static_cast<std::size_t>(i)).Key); }
    // Stores the value and sets its field's bit. Both are needed: the writer goes by the bits, and
    // a value without its bit would stay behind. A key that belongs to no field changes nothing.
    void Mark(std::uint8_t key, engine::Value value) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].Key == key) {
                this->Put(key, std::move(value));
                this->SetCheck(static_cast<int>(i));
            }
    }
    std::vector<NDataProperty> fields;
};

// Every type that travels, declared out of order; two share an order and keep their declared
// order; one property is no delta field at all.
const NDataProperty kEveryType[] = {
    {"Where", 1, NDataKind::Vector, NDataOrderAttribute{3}},
    {"Name", 2, NDataKind::Text, std::nullopt},
    {"Speed", 3, NDataKind::Float, NDataOrderAttribute{0}},
    {"Gold", 4, NDataKind::Int, NDataOrderAttribute{1}},
    {"Ammo", 5, NDataKind::Short, NDataOrderAttribute{2}},
    {"Seats", 6, NDataKind::ByteArray, NDataOrderAttribute{4}},
    {"Camp", 7, NDataKind::Enumeration, NDataOrderAttribute{4}},
    {"Lives", 8, NDataKind::Byte, NDataOrderAttribute{5}},
};

// One body for the three flag widths: flagWidth is the flag's size in bytes, and write and read
// are the matching pair of serializers. It marks four of seven fields, checks the bytes, then
// reads them into an empty record and compares.
template <typename Base>
void RoundTripsEveryType(std::size_t flagWidth,
                         void (*write)(const Base&, std::span<const NDataProperty>, NetworkData::Bytes&),
                         void (*read)(Base&, std::span<const NDataProperty>, std::span<const std::uint8_t>,
                                      std::int32_t&)) {
    using Record = SampleRecord<Base>;
    Record record(kEveryType);
    // Sorted, the fields are Speed, Gold, Ammo, Where, Seats, Camp and Lives, at indices 0 to 6.
    ASSERT_EQ(record.fields.size(), 7u) << "the property without an order is no field";
    EXPECT_EQ(record.fields[3].Name, "Where");
    EXPECT_EQ(record.fields[4].Name, "Seats");
    EXPECT_EQ(record.fields[5].Name, "Camp") << "equal orders keep their declared order";
    // Gold is marked before Where although it was declared after it; the order of the marks has no
    // effect on the bytes.
    record.Mark(4, engine::Value(std::int32_t{-7}));
    record.Mark(1, engine::Value(engine::Vector3(1.5f, -2.0f, 3.0f)));
    engine::Value seats = engine::Value::NewList();
    for (std::uint8_t seat : {3, 1, 4})
        seats.AsList()->Add(engine::Value(seat));
    record.Mark(6, seats);
    record.Mark(7, engine::Value(std::uint8_t{2}));

    NetworkData::Bytes out;
    write(record, record.fields, out);
    // Gold (bit 1), where (bit 3), seats (bit 4) and camp (bit 5); then the four values in order.
    NetworkData::Bytes flag(flagWidth, 0);
    // Bits 1, 3, 4 and 5 give 2 + 8 + 16 + 32 = 58, or 0x3A. The flag is big-endian and seven
    // fields fit in its low byte, so the wider flags have only zeros before it.
    flag.back() = 0x3A;
    EXPECT_EQ(NetworkData::Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(flagWidth)), flag);
    // Gold takes 4 bytes, the vector three floats or 12, the seats a length byte and 3 items, and
    // the camp 1.
    EXPECT_EQ(out.size(), flagWidth + 4 + 12 + 4 + 1);
    // GetSize is expected to count one byte of flag for each of the three variants.
    EXPECT_EQ(NetworkData::GetSize(record, record.fields), 1u + 4 + 12 + 4 + 1);

    Record back(kEveryType);
    std::int32_t offset = 0;
    read(back, back.fields, out, offset);
    // The reader moves the offset past what it consumed, so ending at the size shows that no byte
    // was skipped or left over.
    EXPECT_EQ(offset, static_cast<std::int32_t>(out.size()));
    EXPECT_EQ(back.Flag, record.Flag);
    EXPECT_EQ(back.Get(4).ToInt32(), -7);
    EXPECT_EQ(back.Get(1).template Get<engine::Vector3>(), engine::Vector3(1.5f, -2.0f, 3.0f));
    ASSERT_NE(back.Get(6).AsList(), nullptr);
    EXPECT_EQ(back.Get(6).AsList()->Count(), 3u);
    EXPECT_EQ((*back.Get(6).AsList())[2].ToInt32(), 4);
    EXPECT_EQ(back.Get(7).ToInt32(), 2);
    EXPECT_FALSE(back.Parameters()->Contains(3)) << "an absent field leaves no entry";
}

TEST(ChangedUnitDataTest, EveryVariantRoundTripsItsBlock) {
    RoundTripsEveryType<ByteNetworkData>(1, &NetworkData::SerializeByteNObject, &NetworkData::DeserializeByteNObject);
    RoundTripsEveryType<ShortNetworkData>(2, &NetworkData::SerializeShortNObject,
                                          &NetworkData::DeserializeShortNObject);
    RoundTripsEveryType<IntNetworkData>(4, &NetworkData::SerializeIntNObject, &NetworkData::DeserializeIntNObject);
}

TEST(ChangedUnitDataTest, TheWidestFlagReachesItsTopBit) {
    // Thirty-two byte fields declared last order first: the one of order 31 is the flag's top bit.
    std::vector<NDataProperty> declared;
    for (int order = 31; order >= 0; --order)
        declared.push_back(
            {"Field", static_cast<std::uint8_t>(order + 1), NDataKind::Byte, NDataOrderAttribute{order}});
    SampleRecord<IntNetworkData> record(declared);
    // Keys are the order plus one, so key 32 has order 31 and is sorted to index 31. Its bit is
    // 0x80000000, which puts 0x80 in the first byte written.
    record.Mark(32, engine::Value(std::uint8_t{9}));
    EXPECT_EQ(record.Flag, IntNDataObjectFlag::Key32);
    NetworkData::Bytes out;
    NetworkData::SerializeIntNObject(record, record.fields, out);
    EXPECT_EQ(out, (Bytes{0x80, 0, 0, 0, 9}));
    SampleRecord<IntNetworkData> back(declared);
    std::int32_t offset = 0;
    NetworkData::DeserializeIntNObject(back, back.fields, out, offset);
    EXPECT_TRUE(back.HasData(31));
    EXPECT_EQ(back.GetVal(31).ToInt32(), 9);
}

TEST(ChangedUnitDataTest, WhatCannotTravelFailsTheWrite) {
    // The text property has an order here, so it is kept as a field and the failure comes only
    // when it is sized or written.
    const NDataProperty withText[] = {{"Name", 2, NDataKind::Text, NDataOrderAttribute{0}}};
    SampleRecord<ShortNetworkData> named(withText);
    named.Mark(2, engine::Value("Voz"));
    NetworkData::Bytes out;
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        NetworkData::SerializeShortNObject(named, named.fields, out);
        ADD_FAILURE() << "a text field is written";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "type:String Not Support ");
    }
    EXPECT_THROW((void)NetworkData::GetSize(named, named.fields), engine::InvalidOperationError);

    const NDataProperty withBytes[] = {{"Seats", 6, NDataKind::ByteArray, NDataOrderAttribute{0}}};
    SampleRecord<ByteNetworkData> crowded(withBytes);
    engine::Value seats = engine::Value::NewList();
    // The length travels in one byte, so 255 items is the limit and 256 is the first count that
    // must fail.
    for (int i = 0; i < 256; ++i)
        seats.AsList()->Add(engine::Value(std::uint8_t{1}));
    crowded.Mark(6, seats);
    try {
        NetworkData::SerializeByteNObject(crowded, crowded.fields, out);
        ADD_FAILURE() << "256 bytes fit a length byte";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "array Length 256 greater than 255");
    }
}

TEST(ChangedUnitDataTest, TravelsThroughTheRelayAsItsKind) {
    // The registry is shared by the whole process, so it is emptied before the test and again
    // after it.
    engine::CustomTypeRegistry::Clear();
    CustomTypes::Register();
    auto data = std::make_shared<ChangedUnitData>(Unit(3, 4));
    data->SetKillCount(1);
    std::uint8_t code = 0;
    Bytes out;
    // Write fills in both the code and the bytes; Read then needs that code to choose the reader.
    ASSERT_TRUE(engine::CustomTypeRegistry::Write(engine::Value(data), code, out));
    EXPECT_EQ(code, CustomTypes::kChangedUnitData);
    const auto back = engine::CustomTypeRegistry::Read(code, out).AsObject<ChangedUnitData>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->KillCount(), 1);
    engine::CustomTypeRegistry::Clear();
}

} // namespace
} // namespace Zarn
