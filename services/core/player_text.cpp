#include "services/core/player_text.h"

#include <array>
#include <cstdint>

namespace Zarn::Services {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

bool In(char32_t code, const auto& ranges) {
    for (const Range& range : ranges)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Controls, and the two separators that break a line as a control would.
constexpr std::array<Range, 3> kControls = {{{0x00, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x2029}}};

// The format characters of Unicode (general category Cf).
constexpr std::array<Range, 21> kFormat = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

// What draws as nothing or as nothing of its own: blanks, the Hangul and Braille fillers, the
// combining marks and the variation selectors.
constexpr std::array<Range, 16> kInvisible = {{
    {0x0020, 0x0020},
    {0x00A0, 0x00A0},
    {0x0300, 0x036F},
    {0x115F, 0x1160},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x20D0, 0x20FF},
    {0x2800, 0x2800},
    {0x3000, 0x3000},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F},
    {0xFFA0, 0xFFA0},
    {0xE0100, 0xE01EF},
}};

/// Calls `each` with every character of valid UTF-8 until it answers false; false for bytes that
/// are no UTF-8 (overlong forms, surrogates and numbers past U+10FFFF included).
template <typename Each>
bool ForEachCharacter(std::string_view text, Each each) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = bytes[i];
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                length = 2;
                code = lead & 0x1F;
            } else if ((lead & 0xF0) == 0xE0) {
                length = 3;
                code = lead & 0x0F;
            } else if ((lead & 0xF8) == 0xF0) {
                length = 4;
                code = lead & 0x07;
            } else {
                return false;
            }
            if (i + length > text.size())
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                if ((bytes[i + k] & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (bytes[i + k] & 0x3F);
            }
            constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
            if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        if (!each(code))
            return false;
        i += length;
    }
    return true;
}

bool IsFormat(char32_t code) {
    return In(code, kFormat);
}

} // namespace

bool PlayerText::IsUtf8(std::string_view text) {
    return ForEachCharacter(text, [](char32_t) { return true; });
}

bool PlayerText::IsText(std::string_view text, Lines lines) {
    return ForEachCharacter(text, [lines](char32_t code) {
        if (code == U'\n')
            return lines == Lines::Many;
        if (code == kZeroWidthJoiner || code == kZeroWidthNonJoiner)
            return true;
        return !In(code, kControls) && !IsFormat(code);
    });
}

bool PlayerText::ShowsSomething(std::string_view text) {
    bool shows = false;
    ForEachCharacter(text, [&shows](char32_t code) {
        shows = !In(code, kControls) && !IsFormat(code) && !In(code, kInvisible);
        return !shows;
    });
    return shows;
}

bool PlayerText::IsName(std::string_view text) {
    return IsText(text, Lines::One) && ShowsSomething(text);
}

} // namespace Zarn::Services
