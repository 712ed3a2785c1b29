#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Zarn {

/// How one delta field travels.
enum class NDataKind : std::uint8_t { Vector, Float, Int, Short, Byte, ByteArray };

/// One delta field of a record: its name for logs, the table key it is kept under, how it
/// travels, and its order, which is also its bit in the presence flag.
struct NDataField {
    std::string_view name;
    std::uint8_t key;
    NDataKind kind;
    int order;
};

/// The base of the delta records: a byte-keyed table that any code reading unit data can read as
/// it is, and a presence flag with one bit per field, so that only what changed travels. A field
/// list, sorted by order, says which entries are fields and how each travels.
template <typename FlagT>
class NetworkData {
public:
    using Flags = FlagT;

    NetworkData() : _parameters(std::make_shared<engine::ByteDict>()) {}
    virtual ~NetworkData() = default;

    FlagT Flag = 0;

    void ClearFlag() { Flag = 0; }
    bool HasData(int i) const { return ((static_cast<std::uint64_t>(Flag) >> i) & 1U) != 0; }
    void SetCheck(int order) { Flag = static_cast<FlagT>(Flag | (static_cast<std::uint64_t>(1) << order)); }

    const std::shared_ptr<engine::ByteDict>& Parameters() const { return _parameters; }
    /// The entry, or none.
    engine::Value Get(std::uint8_t key) const {
        const engine::Value* value = _parameters->Find(key);
        return value != nullptr ? *value : engine::Value();
    }
    void Put(std::uint8_t key, engine::Value value) { _parameters->Set(key, std::move(value)); }

private:
    std::shared_ptr<engine::ByteDict> _parameters;
};

using ByteNetworkData = NetworkData<std::uint8_t>;
using ShortNetworkData = NetworkData<std::uint16_t>;
using IntNetworkData = NetworkData<std::uint32_t>;

/// Writes and reads delta blocks: the flag (a byte, a big-endian short or int by the record's
/// width), then each present field in order.
class NetworkDataCodec {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::size_t kMaxByteArray = 255;

    /// 1 plus the sizes of the present fields: a first guess at the block's size.
    template <typename FlagT>
    static std::size_t GetSize(const NetworkData<FlagT>& record, std::span<const NDataField> fields);
    template <typename FlagT>
    static void Serialize(const NetworkData<FlagT>& record, std::span<const NDataField> fields, Bytes& out);
    /// Reads the flag into the record, then each present field into its table entry.
    template <typename FlagT>
    static void Deserialize(NetworkData<FlagT>& record, std::span<const NDataField> fields,
                            std::span<const std::uint8_t> source, std::int32_t& offset);

    static std::size_t GetPropertySize(NDataKind kind);
    static void WriteField(const engine::Value& value, NDataKind kind, Bytes& out);
    static engine::Value ReadField(NDataKind kind, std::span<const std::uint8_t> source, std::int32_t& offset);
    static void WriteFlag(std::uint64_t flag, std::size_t width, Bytes& out);
    static std::uint64_t ReadFlag(std::size_t width, std::span<const std::uint8_t> source, std::int32_t& offset);
};

template <typename FlagT>
std::size_t NetworkDataCodec::GetSize(const NetworkData<FlagT>& record, std::span<const NDataField> fields) {
    std::size_t size = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (record.HasData(static_cast<int>(i)))
            size += GetPropertySize(fields[i].kind);
    }
    return size;
}

template <typename FlagT>
void NetworkDataCodec::Serialize(const NetworkData<FlagT>& record, std::span<const NDataField> fields, Bytes& out) {
    WriteFlag(record.Flag, sizeof(FlagT), out);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (record.HasData(static_cast<int>(i)))
            WriteField(record.Get(fields[i].key), fields[i].kind, out);
    }
}

template <typename FlagT>
void NetworkDataCodec::Deserialize(NetworkData<FlagT>& record, std::span<const NDataField> fields,
                                   std::span<const std::uint8_t> source, std::int32_t& offset) {
    record.Flag = static_cast<FlagT>(ReadFlag(sizeof(FlagT), source, offset));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (record.HasData(static_cast<int>(i)))
            record.Put(fields[i].key, ReadField(fields[i].kind, source, offset));
    }
}

} // namespace Zarn
