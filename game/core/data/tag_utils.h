#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// The short text by which players, teams and invitations are shown and typed: the id's decimal
/// digits, each written as one of its substitutes, so that neighbouring ids do not look alike.
/// The game server decodes invitation codes with the same table, which is why this header needs
/// nothing but the standard library: the local server includes it as it stands.
class TagUtils {
public:
    /// The substitutes of each decimal digit, by digit. The lists are disjoint and hold every digit
    /// and every capital letter but I, O and Q (which players confuse with 1, 0 and O), so that a
    /// text with any other character never decodes to a number. Never change it: tags that players
    /// have written down and codes the server has handed out would stop decoding.
    static constexpr std::array<std::string_view, 10> EncodeArray = {
        "5KW", "8CRZ", "0HT", "9AM", "2EUY", "6BN", "3FS", "1DLV", "4GP", "7JX",
    };

    /// `id` (zero or more) padded with leading zeros to `length` digits (a longer one stays whole),
    /// each digit replaced by a substitute that depends on its position and on `id`, so the same id
    /// always gives the same tag.
    static std::string Encode(std::int32_t id, std::int32_t length = 9);
    /// The id of a tag; 0 when it does not decode to a 32-bit integer. Letters are matched in
    /// capitals only.
    static std::int32_t Decode(std::string_view playTag);

    /// The digit a tag character stands for, or the character itself when no list holds it.
    static constexpr char DigitOf(char c) {
        for (std::size_t digit = 0; digit < EncodeArray.size(); ++digit) {
            if (EncodeArray[digit].find(c) != std::string_view::npos)
                return static_cast<char>('0' + digit);
        }
        return c;
    }
};

} // namespace Zarn
