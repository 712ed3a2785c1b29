/*
 * Decodes pairs of hexadecimal digits into raw bytes and gives up on the whole text at the first
 * character that is no digit.
 */
#include "engine/base/hex.h"

namespace engine::detail {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> BytesFromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high half: "2f" gives 2 * 16 + 15 = 47.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

} // namespace engine::detail
