/*
 * Encodes and decodes numbers with shifts, so the bytes do not depend on the host's own byte
 * order. The public overloads turn signed integers and floats into unsigned values of the same
 * width and leave the work to two templates. Nothing in the bytes marks a field's type, so a
 * reader must take the fields in the order and widths in which they were written.
 */
#include "game/battle/net/protocol.h"

#include "engine/base/errors.h"

#include <bit>
#include <string>

namespace Zarn {

namespace {

void Require(std::size_t size, std::int32_t offset, std::size_t width) {
    // The sign is tested first because the cast would turn a negative offset into a huge number.
    // In a 4-byte buffer a width of 2 fits at offset 2, but at offset 3 it needs 5 bytes and
    // throws.
    if (offset < 0 || static_cast<std::size_t>(offset) + width > size)
        throw engine::IndexError("Index was outside the bounds of the array: " + std::to_string(offset) + " + " +
                                 std::to_string(width) + " of " + std::to_string(size));
}

template <typename U>
void WriteBigEndian(U bits, std::span<std::uint8_t> target, std::int32_t& offset) {
    // The whole width is checked before the first byte is written, so a throw here leaves this
    // value's bytes and the offset untouched.
    Require(target.size(), offset, sizeof(U));
    // For the 16-bit value 0x1234 the shifts are 8 and 0, which store 0x12 and then 0x34.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        target[offset + i] = static_cast<std::uint8_t>(bits >> (8 * (sizeof(U) - 1 - i)));
    offset += sizeof(U);
}

template <typename U>
U ReadBigEndian(std::span<const std::uint8_t> source, std::int32_t& offset) {
    Require(source.size(), offset, sizeof(U));
    U bits = 0;
    // Each round moves the earlier bytes up and adds the next one: 0x12 becomes 0x1200, then
    // 0x1234. The cast is needed because narrow types are widened to int by the shift.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        bits = static_cast<U>((bits << 8) | source[offset + i]);
    offset += sizeof(U);
    return bits;
}

template <typename T>
Protocol::Bytes Encoded(const T& value, std::size_t size) {
    // The size must match the encoded width: a smaller one makes Require throw, and a larger one
    // leaves zero bytes at the end.
    Protocol::Bytes bytes(size);
    std::int32_t offset = 0;
    Protocol::Serialize(value, bytes, offset);
    return bytes;
}

} // namespace

void Protocol::Serialize(std::uint8_t value, std::span<std::uint8_t> target, std::int32_t& offset) {
    WriteBigEndian<std::uint8_t>(value, target, offset);
}

void Protocol::Serialize(std::int16_t value, std::span<std::uint8_t> target, std::int32_t& offset) {
    WriteBigEndian(static_cast<std::uint16_t>(value), target, offset);
}

void Protocol::Serialize(std::int32_t value, std::span<std::uint8_t> target, std::int32_t& offset) {
    WriteBigEndian(static_cast<std::uint32_t>(value), target, offset);
}

void Protocol::Serialize(float value, std::span<std::uint8_t> target, std::int32_t& offset) {
    // The bit pattern is copied and not converted, so 1.0f is written as 3F 80 00 00.
    WriteBigEndian(std::bit_cast<std::uint32_t>(value), target, offset);
}

void Protocol::Serialize(const engine::Vector3& value, std::span<std::uint8_t> target, std::int32_t& offset) {
    // The components are checked one at a time. With only 8 bytes left, x and y are written and
    // the offset has moved by 8 before z throws.
    Serialize(value.x, target, offset);
    Serialize(value.y, target, offset);
    Serialize(value.z, target, offset);
}

Protocol::Bytes Protocol::SerializeShort(std::int16_t value) {
    return Encoded(value, 2);
}

Protocol::Bytes Protocol::SerializeInt(std::int32_t value) {
    return Encoded(value, 4);
}

Protocol::Bytes Protocol::SerializeFloat(float value) {
    return Encoded(value, 4);
}

Protocol::Bytes Protocol::SerializeVector3(const engine::Vector3& value) {
    return Encoded(value, 12);
}

std::uint8_t Protocol::DeserializeByte(std::span<const std::uint8_t> source, std::int32_t& offset) {
    return ReadBigEndian<std::uint8_t>(source, offset);
}

std::int16_t Protocol::DeserializeShort(std::span<const std::uint8_t> source, std::int32_t& offset) {
    // The cast back restores the sign: 0xFFFE is read as -2.
    return static_cast<std::int16_t>(ReadBigEndian<std::uint16_t>(source, offset));
}

std::int32_t Protocol::DeserializeInt(std::span<const std::uint8_t> source, std::int32_t& offset) {
    return static_cast<std::int32_t>(ReadBigEndian<std::uint32_t>(source, offset));
}

float Protocol::DeserializeFloat(std::span<const std::uint8_t> source, std::int32_t& offset) {
    return std::bit_cast<float>(ReadBigEndian<std::uint32_t>(source, offset));
}

engine::Vector3 Protocol::DeserializeVector3(std::span<const std::uint8_t> source, std::int32_t& offset) {
    engine::Vector3 value;
    // Separate statements fix the order x, y, z; as arguments of one function call, the three
    // reads would have no guaranteed order.
    value.x = DeserializeFloat(source, offset);
    value.y = DeserializeFloat(source, offset);
    value.z = DeserializeFloat(source, offset);
    return value;
}

} // namespace Zarn
