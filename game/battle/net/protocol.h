#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zarn {

/// The primitive encodings of every battle record: big-endian (network order) integers, floats
/// as the bytes of their bit pattern high byte first, vectors as three floats. The forms with a
/// buffer and an offset work in place and advance the offset; going past the end throws
/// `IndexError`, so a short payload never reads memory that is not its own.
class Protocol {
public:
    using Bytes = std::vector<std::uint8_t>;

    static void Serialize(std::uint8_t value, std::span<std::uint8_t> target, std::int32_t& offset);
    static void Serialize(std::int16_t value, std::span<std::uint8_t> target, std::int32_t& offset);
    static void Serialize(std::int32_t value, std::span<std::uint8_t> target, std::int32_t& offset);
    static void Serialize(float value, std::span<std::uint8_t> target, std::int32_t& offset);
    static void Serialize(const engine::Vector3& value, std::span<std::uint8_t> target, std::int32_t& offset);

    static Bytes SerializeShort(std::int16_t value);
    static Bytes SerializeInt(std::int32_t value);
    static Bytes SerializeFloat(float value);
    static Bytes SerializeVector3(const engine::Vector3& value);

    static std::uint8_t DeserializeByte(std::span<const std::uint8_t> source, std::int32_t& offset);
    static std::int16_t DeserializeShort(std::span<const std::uint8_t> source, std::int32_t& offset);
    static std::int32_t DeserializeInt(std::span<const std::uint8_t> source, std::int32_t& offset);
    static float DeserializeFloat(std::span<const std::uint8_t> source, std::int32_t& offset);
    static engine::Vector3 DeserializeVector3(std::span<const std::uint8_t> source, std::int32_t& offset);

    static void Deserialize(std::uint8_t& value, std::span<const std::uint8_t> source, std::int32_t& offset) {
        value = DeserializeByte(source, offset);
    }
    static void Deserialize(std::int16_t& value, std::span<const std::uint8_t> source, std::int32_t& offset) {
        value = DeserializeShort(source, offset);
    }
    static void Deserialize(std::int32_t& value, std::span<const std::uint8_t> source, std::int32_t& offset) {
        value = DeserializeInt(source, offset);
    }
    static void Deserialize(float& value, std::span<const std::uint8_t> source, std::int32_t& offset) {
        value = DeserializeFloat(source, offset);
    }
};

} // namespace Zarn
