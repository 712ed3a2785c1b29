/*
 * Turns a colour written as a name, or as # with hex digits, into four 8-bit channels. The first
 * character picks the path: names are lowercased and looked up in a fixed table, while hex digits
 * are checked and then combined into channels. Text that fits neither form gives an empty result
 * rather than a default colour.
 */
#include "engine/text/html_color.h"

#include "engine/base/hex.h"

#include <array>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFFFF},     NamedColor{"black", 0x000000FF},   NamedColor{"blue", 0x0000FFFF},
    NamedColor{"brown", 0xA52A2AFF},    NamedColor{"clear", 0x00000000},   NamedColor{"cyan", 0x00FFFFFF},
    NamedColor{"darkblue", 0x0000A0FF}, NamedColor{"fuchsia", 0xFF00FFFF}, NamedColor{"gray", 0x808080FF},
    NamedColor{"green", 0x008000FF},    NamedColor{"grey", 0x808080FF},    NamedColor{"lightblue", 0xADD8E6FF},
    NamedColor{"lime", 0x00FF00FF},     NamedColor{"magenta", 0xFF00FFFF}, NamedColor{"maroon", 0x800000FF},
    NamedColor{"navy", 0x000080FF},     NamedColor{"olive", 0x808000FF},   NamedColor{"orange", 0xFFA500FF},
    NamedColor{"purple", 0x800080FF},   NamedColor{"red", 0xFF0000FF},     NamedColor{"silver", 0xC0C0C0FF},
    NamedColor{"teal", 0x008080FF},     NamedColor{"white", 0xFFFFFFFF},   NamedColor{"yellow", 0xFFFF00FF},
};

// Red sits in the top byte and alpha in the lowest, so orange, 0xFFA500FF, becomes 255, 165, 0,
// 255.
Color32 FromRgba(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

} // namespace

std::optional<Color32> HtmlColor::Parse(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text.front() != '#') {
        std::string lower(text);
        // The unsigned char parameter matters: tolower is undefined for most negative values,
        // which a plain char can hold for non-ASCII bytes.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const NamedColor& named : kNamedColors)
            if (named.name == lower)
                return FromRgba(named.rgba);
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    std::array<int, 8> digits{};
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = detail::HexDigitValue(hex[i])) < 0)
            return std::nullopt;
    // Alpha starts opaque and is overwritten only by the forms with 4 or 8 digits.
    std::array<std::uint8_t, 4> channel{0, 0, 0, 255};
    const bool shortForm = hex.size() <= 4;
    const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
    // Multiplying by 17 repeats a digit, so #f80 gives 255, 136, 0, just as #ff8800 does.
    for (std::size_t i = 0; i < count; ++i)
        channel[i] = static_cast<std::uint8_t>(shortForm ? digits[i] * 17 : digits[i * 2] * 16 + digits[i * 2 + 1]);
    return Color32{channel[0], channel[1], channel[2], channel[3]};
}

} // namespace engine
