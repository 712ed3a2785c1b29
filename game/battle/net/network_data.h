#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Zarn {

/// The presence flag of a record of up to 8 delta fields: KeyN is field N - 1.
enum class ByteNDataObjectFlag : std::uint8_t {
    None = 0,
    Key01 = 1U << 0,
    Key02 = 1U << 1,
    Key03 = 1U << 2,
    Key04 = 1U << 3,
    Key05 = 1U << 4,
    Key06 = 1U << 5,
    Key07 = 1U << 6,
    Key08 = 1U << 7,
};

/// The presence flag of a record of up to 16 delta fields, sent as a big-endian short.
enum class ShortNDataObjectFlag : std::uint16_t {
    None = 0,
    Key01 = 1U << 0,
    Key02 = 1U << 1,
    Key03 = 1U << 2,
    Key04 = 1U << 3,
    Key05 = 1U << 4,
    Key06 = 1U << 5,
    Key07 = 1U << 6,
    Key08 = 1U << 7,
    Key09 = 1U << 8,
    Key10 = 1U << 9,
    Key11 = 1U << 10,
    Key12 = 1U << 11,
    Key13 = 1U << 12,
    Key14 = 1U << 13,
    Key15 = 1U << 14,
    Key16 = 1U << 15,
};

/// The presence flag of a record of up to 32 delta fields, sent as a big-endian int.
enum class IntNDataObjectFlag : std::uint32_t {
    None = 0,
    Key01 = 1U << 0,
    Key02 = 1U << 1,
    Key03 = 1U << 2,
    Key04 = 1U << 3,
    Key05 = 1U << 4,
    Key06 = 1U << 5,
    Key07 = 1U << 6,
    Key08 = 1U << 7,
    Key09 = 1U << 8,
    Key10 = 1U << 9,
    Key11 = 1U << 10,
    Key12 = 1U << 11,
    Key13 = 1U << 12,
    Key14 = 1U << 13,
    Key15 = 1U << 14,
    Key16 = 1U << 15,
    Key17 = 1U << 16,
    Key18 = 1U << 17,
    Key19 = 1U << 18,
    Key20 = 1U << 19,
    Key21 = 1U << 20,
    Key22 = 1U << 21,
    Key23 = 1U << 22,
    Key24 = 1U << 23,
    Key25 = 1U << 24,
    Key26 = 1U << 25,
    Key27 = 1U << 26,
    Key28 = 1U << 27,
    Key29 = 1U << 28,
    Key30 = 1U << 29,
    Key31 = 1U << 30,
    Key32 = 1U << 31,
};

/// The type of a record's property, which says how it travels when it is a delta field.
enum class NDataKind : std::uint8_t { Vector, Float, Int, Short, Byte, Enumeration, ByteArray, Array, Text };

/// Marks a property as a delta field; its order places it in the field list, and so gives it its
/// bit in the presence flag.
struct NDataOrderAttribute {
    int Order = 0;
};

/// One property of a record as its class declares it: its name for logs, the table entry it is a
/// view on, its type, and whether (and where) it is a delta field.
struct NDataProperty {
    std::string_view Name;
    std::uint8_t Key = 0;
    NDataKind Kind = NDataKind::Byte;
    std::optional<NDataOrderAttribute> OrderAttribute;

    int Order() const { return OrderAttribute ? OrderAttribute->Order : 0; }
};

template <typename FlagT>
class FlaggedNetworkData;
using ByteNetworkData = FlaggedNetworkData<ByteNDataObjectFlag>;
using ShortNetworkData = FlaggedNetworkData<ShortNDataObjectFlag>;
using IntNetworkData = FlaggedNetworkData<IntNDataObjectFlag>;

/// The base of the delta records, which carry values that change often so that only what changed
/// travels. A record is a byte-keyed table (any code reading unit data reads it as it is) whose
/// properties are views on its entries, with a presence flag of one bit per delta field. The
/// class-level operations write and read the delta block: the flag, then each present field in
/// the order of the field list.
class NetworkData {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::size_t kMaxByteArray = 255;

    NetworkData() : _parameters(std::make_shared<engine::ByteDict>()) {}
    virtual ~NetworkData() = default;

    /// The value of field i of the record's field list.
    virtual engine::Value GetVal(int i) const = 0;
    virtual void ClearFlag() = 0;
    virtual bool HasData(int i) const = 0;

    const std::shared_ptr<engine::ByteDict>& Parameters() const { return _parameters; }
    /// The entry, or none.
    engine::Value Get(std::uint8_t key) const {
        const engine::Value* value = _parameters->Find(key);
        return value != nullptr ? *value : engine::Value();
    }
    void Put(std::uint8_t key, engine::Value value) { _parameters->Set(key, std::move(value)); }

    /// The delta fields among a class's declared properties, by ascending order; equal orders
    /// keep their declaration order. A class computes it once and keeps it.
    static std::vector<NDataProperty> GetPropertyInfos(std::span<const NDataProperty> declared);
    /// The bytes one field takes; a type that cannot travel raises "type:{0} Not Support ".
    static std::size_t GetPropertySize(const NDataProperty& property);
    /// 1 plus the sizes of the present fields: a first guess at the block's size.
    static std::size_t GetSize(const NetworkData& record, std::span<const NDataProperty> fields);

    static void SerializeByteNObject(const ByteNetworkData& record, std::span<const NDataProperty> fields, Bytes& out);
    static void SerializeShortNObject(const ShortNetworkData& record, std::span<const NDataProperty> fields,
                                      Bytes& out);
    static void SerializeIntNObject(const IntNetworkData& record, std::span<const NDataProperty> fields, Bytes& out);
    /// Reads the flag into the record, then each present field into its table entry.
    static void DeserializeByteNObject(ByteNetworkData& record, std::span<const NDataProperty> fields,
                                       std::span<const std::uint8_t> source, std::int32_t& offset);
    static void DeserializeShortNObject(ShortNetworkData& record, std::span<const NDataProperty> fields,
                                        std::span<const std::uint8_t> source, std::int32_t& offset);
    static void DeserializeIntNObject(IntNetworkData& record, std::span<const NDataProperty> fields,
                                      std::span<const std::uint8_t> source, std::int32_t& offset);

    /// Writes one field's value by its type.
    static void WriteToMemoryStream(Bytes& out, const NetworkData& record, const NDataProperty& field);
    /// Reads one field's value by its type into the record's entry.
    static void SetPropertyVal(const NDataProperty& field, NetworkData& record, std::span<const std::uint8_t> source,
                               std::int32_t& offset);

private:
    template <typename FlagT>
    static void SerializeBlock(const FlaggedNetworkData<FlagT>& record, std::span<const NDataProperty> fields,
                               Bytes& out);
    template <typename FlagT>
    static void DeserializeBlock(FlaggedNetworkData<FlagT>& record, std::span<const NDataProperty> fields,
                                 std::span<const std::uint8_t> source, std::int32_t& offset);

    std::shared_ptr<engine::ByteDict> _parameters;
};

/// A delta record with a presence flag of the width of FlagT.
template <typename FlagT>
class FlaggedNetworkData : public NetworkData {
public:
    using Flags = FlagT;

    FlagT Flag = FlagT::None;

    void ClearFlag() override { Flag = FlagT::None; }
    bool HasData(int i) const override { return ((static_cast<std::uint64_t>(Flag) >> i) & 1U) != 0; }
    /// Marks field `order` present.
    void SetCheck(int order) {
        Flag = static_cast<FlagT>(static_cast<std::uint64_t>(Flag) | (std::uint64_t{1} << order));
    }
};

} // namespace Zarn
