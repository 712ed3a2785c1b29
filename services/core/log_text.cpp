#include "services/core/log_text.h"

#include <cstdint>
#include <fmt/format.h>

namespace Zarn::Services {
namespace {

/// The length of the UTF-8 sequence that starts at `at` and its code point, or 0 when the bytes
/// there are no well-formed sequence.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < min || point > 0x10FFFF || surrogate ? 0 : length;
}

/// Code points that would break a line or turn text around in a viewer: C1 controls, the line
/// and paragraph separators, zero-width and direction marks, and the byte order mark.
bool Invisible(char32_t point) {
    return (point >= 0x80 && point <= 0x9F) || (point >= 0x200B && point <= 0x200F) ||
           (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF;
}

} // namespace

std::string LogText(std::string_view text, std::size_t limit) {
    std::string out = "\"";
    std::size_t at = 0;
    while (at < text.size() && at < limit) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F)
                    out += fmt::format("\\x{:02x}", byte);
                else
                    out.push_back(c);
            }
            ++at;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = Utf8Sequence(text, at, point);
        if (length == 0) {
            out += fmt::format("\\x{:02x}", byte);
            ++at;
        } else if (Invisible(point)) {
            out += fmt::format("\\u{{{:04x}}}", static_cast<std::uint32_t>(point));
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    out.push_back('"');
    if (at < text.size())
        out += fmt::format("... ({} bytes)", text.size());
    return out;
}

} // namespace Zarn::Services
