/*
 * Converts bytes to text of binary digits and back, eight digits a byte, highest bit first.
 */
#include "game/core/io/convert_helper.h"

#include "engine/base/errors.h"

namespace Zarn {

namespace {

constexpr std::size_t kBitsPerByte = 8;

} // namespace

std::string ConvertHelper::ByteArrayToBinString(std::span<const std::uint8_t> bytes) {
    std::string digits;
    digits.reserve(bytes.size() * kBitsPerByte);
    for (const std::uint8_t byte : bytes) {
        // The byte 5 becomes "00000101". The counter is signed so that it can fall below zero and
        // end the loop.
        for (int bit = kBitsPerByte - 1; bit >= 0; --bit)
            digits += ((byte >> bit) & 1) != 0 ? '1' : '0';
    }
    return digits;
}

std::vector<std::uint8_t> ConvertHelper::BinStringByteArray(std::string_view digits) {
    std::vector<std::uint8_t> bytes;
    // Only full groups of eight are read: 12 digits give one byte, and the last four are ignored
    // unchecked.
    for (std::size_t start = 0; start + kBitsPerByte <= digits.size(); start += kBitsPerByte) {
        unsigned value = 0;
        for (const char digit : digits.substr(start, kBitsPerByte)) {
            if (digit != '0' && digit != '1')
                throw engine::FormatError("Not a binary digit: " + std::string(1, digit));
            value = value << 1 | static_cast<unsigned>(digit - '0');
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

} // namespace Zarn
