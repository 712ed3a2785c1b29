#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Bytes written as binary digits, 8 per byte, most significant bit first.
class ConvertHelper {
public:
    static std::string ByteArrayToBinString(std::span<const std::uint8_t> bytes);
    /// Reads whole groups of 8 digits and ignores what is left; throws FormatError for a group
    /// with anything but 0 and 1.
    static std::vector<std::uint8_t> BinStringByteArray(std::string_view digits);
};

} // namespace Zarn
