/*
 * Writes an id as a tag by replacing each decimal digit with one entry of its substitute list.
 * Decoding needs neither the position nor the id, because any substitute leads back to its digit.
 */
#include "game/core/data/tag_utils.h"

#include "engine/base/number_parse.h"

namespace Zarn {
namespace {

/// Steps through a digit's substitutes from one position to the next; prime to every list length.
constexpr std::uint64_t kPositionStride = 7;

} // namespace

std::string TagUtils::Encode(std::int32_t id, std::int32_t length) {
    std::string text = std::to_string(id);
    if (static_cast<std::int32_t>(text.size()) < length)
        text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
    const auto seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(id));
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char c = text[position];
        if (c < '0' || c > '9')
            continue;
        const std::string_view substitutes = EncodeArray[static_cast<std::size_t>(c - '0')];
        // For id 12 and length 3 the text is "012": the sums 12, 19 and 26, modulo list sizes 3, 4
        // and 4, pick '0', 'V' and 'U'.
        text[position] = substitutes[(seed + position * kPositionStride) % substitutes.size()];
    }
    return text;
}

std::int32_t TagUtils::Decode(std::string_view playTag) {
    std::string digits(playTag);
    for (char& c : digits)
        c = DigitOf(c);
    return engine::NumberParse::TryParseInt32(digits).value_or(0);
}

} // namespace Zarn
