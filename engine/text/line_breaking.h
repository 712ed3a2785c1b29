#pragma once

namespace engine {

/// Where a line of text may end. Latin and Cyrillic break between words, after the spaces,
/// which stay at the end of the line they follow; Chinese and Japanese break between any two
/// characters. Either way a closing mark (a full stop, comma, closing bracket, the small kana
/// and the long-vowel mark) never starts a line, and an opening bracket never ends one.
class LineBreaking {
public:
    /// Characters that move the pen but draw nothing: spaces, tabs, line ends.
    static bool IsWhiteSpace(char32_t c);
    /// Characters laid out one by one, with a break allowed on either side.
    static bool IsIdeographic(char32_t c);
    static bool IsNoLineStart(char32_t c);
    static bool IsNoLineEnd(char32_t c);
    /// Whether a line may end after `before`, with `after` starting the next one.
    static bool CanBreakBetween(char32_t before, char32_t after);
};

} // namespace engine
