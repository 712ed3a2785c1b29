#include "game/battle/net/network_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/value_list.h"
#include "game/battle/net/protocol.h"

namespace Zarn {

std::size_t NetworkDataCodec::GetPropertySize(NDataKind kind) {
    switch (kind) {
    case NDataKind::Vector:
        return 12;
    case NDataKind::Float:
    case NDataKind::Int:
    case NDataKind::ByteArray:
        return 4;
    case NDataKind::Short:
        return 2;
    case NDataKind::Byte:
        return 1;
    }
    return 0;
}

void NetworkDataCodec::WriteFlag(std::uint64_t flag, std::size_t width, Bytes& out) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(flag >> (8 * (width - 1 - i))));
}

std::uint64_t NetworkDataCodec::ReadFlag(std::size_t width, std::span<const std::uint8_t> source,
                                         std::int32_t& offset) {
    std::uint64_t flag = 0;
    for (std::size_t i = 0; i < width; ++i)
        flag = (flag << 8) | Protocol::DeserializeByte(source, offset);
    return flag;
}

void NetworkDataCodec::WriteField(const engine::Value& value, NDataKind kind, Bytes& out) {
    const auto append = [&out](const Protocol::Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); };
    switch (kind) {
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
        out.push_back(value.IsNone() ? 0 : static_cast<std::uint8_t>(value.ToInt64()));
        return;
    case NDataKind::ByteArray: {
        const std::shared_ptr<engine::ValueList> list = value.AsList();
        const std::size_t count = list ? list->Count() : 0;
        if (count > kMaxByteArray)
            throw engine::ArgumentError(engine::Format("array Length {1} greater than {0}",
                                                       static_cast<std::int32_t>(kMaxByteArray),
                                                       static_cast<std::int32_t>(count)));
        out.push_back(static_cast<std::uint8_t>(count));
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(static_cast<std::uint8_t>((*list)[i].ToInt64()));
        return;
    }
    }
}

engine::Value NetworkDataCodec::ReadField(NDataKind kind, std::span<const std::uint8_t> source, std::int32_t& offset) {
    switch (kind) {
    case NDataKind::Vector:
        return engine::Value(Protocol::DeserializeVector3(source, offset));
    case NDataKind::Float:
        return engine::Value(Protocol::DeserializeFloat(source, offset));
    case NDataKind::Int:
        return engine::Value(Protocol::DeserializeInt(source, offset));
    case NDataKind::Short:
        return engine::Value(Protocol::DeserializeShort(source, offset));
    case NDataKind::Byte:
        return engine::Value(Protocol::DeserializeByte(source, offset));
    case NDataKind::ByteArray: {
        const std::uint8_t count = Protocol::DeserializeByte(source, offset);
        engine::Value list = engine::Value::NewList();
        for (std::uint8_t i = 0; i < count; ++i)
            list.AsList()->Add(engine::Value(Protocol::DeserializeByte(source, offset)));
        return list;
    }
    }
    return engine::Value();
}

} // namespace Zarn
