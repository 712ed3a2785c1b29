/*
 * Checks the relay codec by encoding values to bytes and decoding them again, and by feeding the
 * decoder damaged input. Plain values, containers and a registered record have to keep their type
 * and content, while an enumeration comes back as a plain integer. Records depend on the static
 * custom type registry, which the fixture fills before each test and clears afterwards. Values
 * that cannot be encoded raise ArgumentError, and bytes that cannot be decoded raise FormatError.
 */
#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/relay/custom_type_registry.h"
#include "engine/relay/relay_codec.h"

#include <gtest/gtest.h>

namespace {

using engine::ByteDict;
using engine::RelayCodec;
using engine::Value;

struct Ping {
    std::uint8_t id = 0;
    friend bool operator==(const Ping&, const Ping&) = default;
};

enum class Side : std::uint8_t { Left = 1, Right = 2 };

class RelayCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CustomTypeRegistry::Clear();
        // Ping travels under code 77. The writer appends its single byte and returns the number of
        // bytes written, and the reader rebuilds the record from the payload alone.
        engine::CustomTypeRegistry::Register(
            typeid(Ping), 77, engine::CustomTypeRegistry::StreamWriter([](auto& out, const Value& v) -> std::int16_t {
                out.push_back(v.AsObject<Ping>()->id);
                return 1;
            }),
            [](engine::CustomTypeRegistry::Payload p) {
                // The reader checks the length itself, because p[0] on an empty payload would read
                // out of bounds.
                if (p.empty())
                    throw engine::IndexError("A ping is one byte.");
                return Value(std::make_shared<Ping>(Ping{p[0]}));
            });
    }
    void TearDown() override { engine::CustomTypeRegistry::Clear(); }
};

TEST_F(RelayCodecTest, EveryKindOfEventValueComesBackAsItWas) {
    auto list = std::make_shared<engine::ValueList>();
    list->Add(Value("client-7"));
    list->Add(Value(std::make_shared<Ping>(Ping{9})));
    auto inner = std::make_shared<engine::ValueDict>();
    inner->Set("mode", Value(301));
    // The integers are chosen to need their width: -30000 does not fit in 8 bits and 1 << 40 does
    // not fit in 32, so a value sent in too narrow a form would come back changed.
    auto table = std::make_shared<ByteDict>();
    table->Set(1, Value(true));
    table->Set(2, Value(std::int8_t{-3}));
    table->Set(3, Value(std::int16_t{-30000}));
    table->Set(4, Value(std::int32_t{-7}));
    table->Set(5, Value(std::int64_t{1} << 40));
    table->Set(6, Value(std::uint8_t{250}));
    table->Set(7, Value(2.5f));
    table->Set(8, Value(0.1));
    table->Set(9, Value(engine::Vector3(1.0f, -2.0f, 3.5f)));
    table->Set(10, Value(list));
    table->Set(11, Value(inner));
    table->Set(12, Value());
    table->Set(245, Value(engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f)));

    const Value back = RelayCodec::Decode(RelayCodec::Encode(Value(table)));
    const auto read = back.AsByteDict();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Count(), table->Count());
    for (const auto& entry : *table) {
        const Value& got = read->At(entry.key);
        EXPECT_EQ(got.Type(), entry.value.Type()) << int(entry.key);
        // Lists and dictionaries are compared here by type only. Their contents are checked after
        // the loop, by reaching into entries 10 and 11.
        if (entry.value.Type() != engine::ValueType::List && entry.value.Type() != engine::ValueType::Dict)
            EXPECT_EQ(got.ToString(), entry.value.ToString()) << int(entry.key);
    }
    EXPECT_EQ(read->At(10).AsList()->Items()[1].AsObject<Ping>()->id, 9) << "a registered record by its code";
    EXPECT_EQ(read->At(11).AsDict()->At("mode").Get<std::int32_t>(), 301);
}

TEST_F(RelayCodecTest, AnEnumerationTravelsAsItsInteger) {
    // Side is stored in a uint8, so Right arrives as the UInt8 value 2 and the enumeration type
    // itself is not restored.
    const Value back = RelayCodec::Decode(RelayCodec::Encode(Value(Side::Right)));
    EXPECT_EQ(back.Type(), engine::ValueType::UInt8);
    EXPECT_EQ(back.ToUInt8(), 2);
}

TEST_F(RelayCodecTest, WhatCannotTravelIsRefused) {
    struct Unregistered {
        int x = 0;
    };
    EXPECT_THROW(RelayCodec::Encode(Value(std::make_shared<Unregistered>())), engine::ArgumentError);
    // 70000 characters are more than a 16-bit length can state, which ends at 65535, so the text
    // is refused rather than cut.
    EXPECT_THROW(RelayCodec::Encode(Value(std::string(70000, 'x'))), engine::ArgumentError);
}

TEST_F(RelayCodecTest, BadBytesAreRefusedWithoutReadingPastTheEnd) {
    const RelayCodec::Bytes good = RelayCodec::Encode(Value(std::make_shared<ByteDict>(ByteDict{{1, Value("abc")}})));
    RelayCodec::Bytes deep;
    // Each round opens a list that claims one element, so 40 rounds give 120 bytes of lists inside
    // lists.
    for (int i = 0; i < 40; ++i)
        deep.insert(deep.end(), {17, 0, 1}); // a list of one list of one...
    const std::vector<std::pair<const char*, RelayCodec::Bytes>> cases{
        {"empty", {}},
        {"cut short", RelayCodec::Bytes(good.begin(), good.end() - 1)},
        {"trailing bytes",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"unknown tag", {200}},
        {"text longer than the payload", {16, 0xff, 0xff, 'a'}},
        {"unknown record kind", {20, 99, 0, 0}},
        {"record shorter than its layout", {20, 77, 0, 0}},
        {"nested too deeply", deep},
    };
    // Every case has to end in the same FormatError. That includes the empty record of kind 77,
    // where the registered reader throws an IndexError of its own, so callers of Decode need to
    // handle just one error type for bad bytes.
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(RelayCodec::Decode(bytes), engine::FormatError) << name;
}

} // namespace
