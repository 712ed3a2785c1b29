#pragma once

#include <string_view>

namespace Zarn::Services {

/// What a player may write for other players to read: names, team names and descriptions, mail,
/// chat and support texts. The text must be valid UTF-8 without control characters (C0, DEL, C1,
/// the line and paragraph separators) and without format characters, which draw nothing yet turn
/// text around (bidirectional overrides), hide words (zero-width spaces) or ring bells; only the
/// zero-width joiner and non-joiner stay, as some scripts and emoji need them. A text of several
/// lines may break them with "\n". A name must also show something: one that is empty once
/// blanks, fillers and combining marks are taken away reads as no name at all.
///
///     PlayerText::IsName("Kestrel")             // true
///     PlayerText::IsName("\u202EKestrel")       // false: a right-to-left override
///     PlayerText::IsName("\u3164\u3164")        // false: fillers only
///     PlayerText::IsText("one\ntwo", Lines::Many)   // true
class PlayerText {
public:
    enum class Lines { One, Many };

    /// Valid UTF-8, whatever its characters: no overlong forms, surrogates or numbers past U+10FFFF.
    static bool IsUtf8(std::string_view text);
    /// Valid UTF-8 of allowed characters only; line breaks only with `Lines::Many`.
    static bool IsText(std::string_view text, Lines lines);
    /// Whether anything of the text shows: a character other than blanks, fillers, combining
    /// marks and format characters.
    static bool ShowsSomething(std::string_view text);
    /// A one-line text that shows something.
    static bool IsName(std::string_view text);
};

} // namespace Zarn::Services
