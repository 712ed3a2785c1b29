#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Strings are UTF-8, but limits, lengths and indices that players and peers agree on count
/// UTF-16 code units (a character outside the basic plane, such as an emoji, counts two).
/// Invalid UTF-8 reads as U+FFFD; a lone surrogate written to UTF-8 becomes U+FFFD.
class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view units);

    /// The length in UTF-16 code units.
    static std::size_t Length(std::string_view text);
    /// `length` units from `start`; throws `IndexError` when the range leaves the text. A cut
    /// through a surrogate pair leaves U+FFFD for the half.
    static std::string Substring(std::string_view text, std::size_t start, std::size_t length);
    static std::string Substring(std::string_view text, std::size_t start);
    /// The code unit at `index`; throws `IndexError` outside the text.
    static char16_t At(std::string_view text, std::size_t index);
    /// The UTF-16 index of the first `value` at or after `start`, or -1.
    static std::ptrdiff_t IndexOf(std::string_view text, std::string_view value, std::size_t start = 0);
    /// The longest prefix of at most `maxUnits` units that does not split a surrogate pair.
    static std::string Truncate(std::string_view text, std::size_t maxUnits);
    /// Whether the text holds a character outside the basic plane (a surrogate pair in UTF-16).
    static bool HasSurrogates(std::string_view text);
};

} // namespace engine
