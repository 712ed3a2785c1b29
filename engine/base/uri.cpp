/*
 * Percent-encodes a text byte by byte, so a multi-byte character becomes several escapes: "é" (C3
 * A9) gives "%C3%A9".
 */
#include "engine/base/uri.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string EscapeUriDataString(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        // Without the unsigned cast, a byte from 0x80 up could be negative and index outside the
        // digit table.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            escaped += raw;
            continue;
        }
        escaped += '%';
        escaped += kHexDigits[c >> 4];
        escaped += kHexDigits[c & 0x0f];
    }
    return escaped;
}

} // namespace engine
