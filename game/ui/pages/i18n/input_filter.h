#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// What input fields do to a text before it is sent: characters outside the basic plane (an
/// emoji) are masked, forbidden words too, the text is cut to its length, and line breaks are
/// dropped or limited. Lengths count UTF-16 code units, as the fields do.
class InputFilter {
public:
    static std::string Filter(std::string_view text, bool& containFilterWorld, int maxLength);
    static std::string Filter(std::string_view text, int maxLength);
    /// Null stays null.
    static std::optional<std::string> RemoveNewline(const std::optional<std::string>& text);
    /// The first `maxLines` pieces between breaks (each line feed and each carriage return ends
    /// one), joined by line feeds; nothing for a limit of 0 or less.
    static std::string SplitNewline(std::string_view text, int maxLines);
};

} // namespace Zarn
