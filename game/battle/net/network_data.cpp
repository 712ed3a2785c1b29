/*
 * Turns records into compact bytes and back. A block is a flag followed by the fields it marks as
 * present, with no names or types between them, so both ends need the same field list in the same
 * order; GetPropertyInfos makes that list by sorting on the order attribute. SerializeBlock and
 * DeserializeBlock walk it, handing the present fields to WriteToMemoryStream and SetPropertyVal,
 * whose cases have to match kind by kind.
 */
#include "game/battle/net/network_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/value_list.h"
#include "game/battle/net/protocol.h"

#include <utility>

namespace Zarn {

namespace {

std::string_view KindName(NDataKind kind) {
    switch (kind) {
    case NDataKind::Vector:
        return "Vector3";
    case NDataKind::Float:
        return "Single";
    case NDataKind::Int:
        return "Int32";
    case NDataKind::Short:
        return "Int16";
    case NDataKind::Byte:
        return "Byte";
    case NDataKind::Enumeration:
        return "Enum";
    case NDataKind::ByteArray:
        return "Byte[]";
    case NDataKind::Array:
        return "Array";
    case NDataKind::Text:
        return "String";
    }
    return "?";
}

// The flag goes out highest byte first: with a width of 2, 0x0102 is written as 01 and then 02.
void WriteFlag(std::uint64_t flag, std::size_t width, NetworkData::Bytes& out) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(flag >> (8 * (width - 1 - i))));
}

// Rebuilds what WriteFlag wrote: 01 makes 1, then 1 shifted by 8 bits and joined with 02 makes
// 0x0102.
std::uint64_t ReadFlag(std::size_t width, std::span<const std::uint8_t> source, std::int32_t& offset) {
    std::uint64_t flag = 0;
    for (std::size_t i = 0; i < width; ++i)
        flag = (flag << 8) | Protocol::DeserializeByte(source, offset);
    return flag;
}

} // namespace

// A field's place in this list is the index HasData is asked with and its place in the bytes, so a
// new order value in the middle shifts the later fields in both. Properties without the attribute
// are left out. Orders 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
std::vector<NDataProperty> NetworkData::GetPropertyInfos(std::span<const NDataProperty> declared) {
    std::vector<NDataProperty> fields;
    for (const NDataProperty& property : declared)
        if (property.OrderAttribute)
            fields.push_back(property);
    // An insertion sort: stable, and the lists are a few fields long.
    for (std::size_t i = 1; i < fields.size(); ++i)
        for (std::size_t j = i; j > 0 && fields[j - 1].Order() > fields[j].Order(); --j)
            std::swap(fields[j - 1], fields[j]);
    return fields;
}

std::size_t NetworkData::GetPropertySize(const NDataProperty& property) {
    switch (property.Kind) {
    case NDataKind::Vector:
        return 12;
    case NDataKind::Float:
    case NDataKind::Int:
    case NDataKind::ByteArray:
        return 4;
    case NDataKind::Short:
        return 2;
    case NDataKind::Byte:
    case NDataKind::Enumeration:
        return 1;
    // The writer and the reader both pass over an array, so it takes no bytes even when it is
    // marked present.
    case NDataKind::Array:
        return 0;
    // Text has no size here and leaves the switch for the error below, as would a value outside
    // the enumeration.
    case NDataKind::Text:
        break;
    }
    throw engine::InvalidOperationError(engine::Format("type:{0} Not Support ", KindName(property.Kind)));
}

std::size_t NetworkData::GetSize(const NetworkData& record, std::span<const NDataProperty> fields) {
    std::size_t size = 1;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (record.HasData(static_cast<int>(i)))
            size += GetPropertySize(fields[i]);
    return size;
}

// Appends to what out already holds. With a one-byte flag, a float and a byte field present give 1
// + 4 + 1 = 6 bytes; an absent field adds none.
template <typename FlagT>
void NetworkData::SerializeBlock(const FlaggedNetworkData<FlagT>& record, std::span<const NDataProperty> fields,
                                 Bytes& out) {
    WriteFlag(static_cast<std::uint64_t>(record.Flag), sizeof(FlagT), out);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (record.HasData(static_cast<int>(i)))
            WriteToMemoryStream(out, record, fields[i]);
}

template <typename FlagT>
void NetworkData::DeserializeBlock(FlaggedNetworkData<FlagT>& record, std::span<const NDataProperty> fields,
                                   std::span<const std::uint8_t> source, std::int32_t& offset) {
    // The flag has to be in the record first, since HasData then tells which fields follow. Absent
    // fields are not touched and keep the value they had.
    record.Flag = static_cast<FlagT>(ReadFlag(sizeof(FlagT), source, offset));
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (record.HasData(static_cast<int>(i)))
            SetPropertyVal(fields[i], record, source, offset);
}

// The templates are defined in this file alone, so callers elsewhere reach them through these six
// plain functions, a pair for each flag type.
void NetworkData::SerializeByteNObject(const ByteNetworkData& record, std::span<const NDataProperty> fields,
                                       Bytes& out) {
    SerializeBlock(record, fields, out);
}

void NetworkData::SerializeShortNObject(const ShortNetworkData& record, std::span<const NDataProperty> fields,
                                        Bytes& out) {
    SerializeBlock(record, fields, out);
}

void NetworkData::SerializeIntNObject(const IntNetworkData& record, std::span<const NDataProperty> fields, Bytes& out) {
    SerializeBlock(record, fields, out);
}

void NetworkData::DeserializeByteNObject(ByteNetworkData& record, std::span<const NDataProperty> fields,
                                         std::span<const std::uint8_t> source, std::int32_t& offset) {
    DeserializeBlock(record, fields, source, offset);
}

void NetworkData::DeserializeShortNObject(ShortNetworkData& record, std::span<const NDataProperty> fields,
                                          std::span<const std::uint8_t> source, std::int32_t& offset) {
    DeserializeBlock(record, fields, source, offset);
}

void NetworkData::DeserializeIntNObject(IntNetworkData& record, std::span<const NDataProperty> fields,
                                        std::span<const std::uint8_t> source, std::int32_t& offset) {
    DeserializeBlock(record, fields, source, offset);
}

void NetworkData::WriteToMemoryStream(Bytes& out, const NetworkData& record, const NDataProperty& field) {
    // The size is asked first so that a type that cannot travel is refused before it is written.
    (void)GetPropertySize(field);
    // A present field without a value is still written, as zero, because the reader takes its
    // bytes once it is marked and would otherwise lose its place.
    const engine::Value value = record.Get(field.Key);
    const auto append = [&out](const Protocol::Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); };
    switch (field.Kind) {
    case NDataKind::Vector:
        append(Protocol::SerializeVector3(value.IsNone() ? engine::Vector3() : value.Get<engine::Vector3>()));
        return;
    case NDataKind::Float:
        append(Protocol::SerializeFloat(value.IsNone() ? 0.0f : value.ToSingle()));
        return;
    case NDataKind::Int:
        append(Protocol::SerializeInt(value.IsNone() ? 0 : value.ToInt32()));
        return;
    case NDataKind::Short:
        append(Protocol::SerializeShort(value.IsNone() ? std::int16_t{0} : value.ToInt16()));
        return;
    case NDataKind::Byte:
    case NDataKind::Enumeration:
        // Only the low eight bits travel: 300 would arrive as 44.
        out.push_back(value.IsNone() ? 0 : static_cast<std::uint8_t>(value.ToInt64()));
        return;
    case NDataKind::ByteArray: {
        const std::shared_ptr<engine::ValueList> list = value.AsList();
        const std::size_t count = list ? list->Count() : 0;
        // Refused before anything is written for this field, as the count has to fit in the one
        // byte that goes ahead of the items. A list of 5 and 6 becomes 2, 5, 6, and no list
        // becomes a single 0.
        if (count > kMaxByteArray)
            throw engine::ArgumentError(engine::Format("array Length {1} greater than {0}",
                                                       static_cast<std::int32_t>(kMaxByteArray),
                                                       static_cast<std::int32_t>(count)));
        out.push_back(static_cast<std::uint8_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(static_cast<std::uint8_t>((*list)[i].ToInt64()));
        return;
    }
    // Text was already refused by the size request above; an array writes nothing.
    case NDataKind::Array:
    case NDataKind::Text:
        return;
    }
}

void NetworkData::SetPropertyVal(const NDataProperty& field, NetworkData& record, std::span<const std::uint8_t> source,
                                 std::int32_t& offset) {
    switch (field.Kind) {
    case NDataKind::Vector:
        record.Put(field.Key, engine::Value(Protocol::DeserializeVector3(source, offset)));
        return;
    case NDataKind::Float:
        record.Put(field.Key, engine::Value(Protocol::DeserializeFloat(source, offset)));
        return;
    case NDataKind::Int:
        record.Put(field.Key, engine::Value(Protocol::DeserializeInt(source, offset)));
        return;
    case NDataKind::Short:
        record.Put(field.Key, engine::Value(Protocol::DeserializeShort(source, offset)));
        return;
    case NDataKind::Byte:
    case NDataKind::Enumeration:
        // An enumeration comes back as a plain byte value, not as its own type.
        record.Put(field.Key, engine::Value(Protocol::DeserializeByte(source, offset)));
        return;
    case NDataKind::ByteArray: {
        const std::uint8_t count = Protocol::DeserializeByte(source, offset);
        engine::Value list = engine::Value::NewList();
        for (std::uint8_t i = 0; i < count; ++i)
            list.AsList()->Add(engine::Value(Protocol::DeserializeByte(source, offset)));
        record.Put(field.Key, std::move(list));
        return;
    }
    case NDataKind::Array:
        // Nothing of it travels.
        return;
    // The error leaves offset at the start of the field, since nothing of it has been read.
    case NDataKind::Text:
        break;
    }
    throw engine::InvalidOperationError(engine::Format("type:{0} Not Support ", KindName(field.Kind)));
}

} // namespace Zarn
