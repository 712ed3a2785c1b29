/*
 * Decides between which two neighbouring characters a line may end, working on single code points
 * with no state kept between calls. Two string tables name the marks barred from a line's start or
 * end, and CanBreakBetween combines them with the white-space and ideograph tests. The bans are
 * tested first, because many of the barred marks also lie in the ranges that would otherwise allow
 * a break.
 */
#include "engine/text/line_breaking.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view kNoLineStart =
    U",.!?:;)]}%\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u300D\u300F"
    U"\u3011\u3009\u300B\u3015\u3017\u3019\u301B\uFF5D\u301E\u301F\u30FC\u30FB\u3005\u309D\u309E\u30FD\u30FE"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF70";

constexpr std::u32string_view kNoLineEnd =
    U"([{\u00AB\u2018\u201C\uFF08\u300C\u300E\u3010\u3008\u300A\u3014\u3016\u3018\u301A\uFF5B\u301D";

} // namespace

bool LineBreaking::IsWhiteSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u3000';
}

bool LineBreaking::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xE000 && c <= 0xF8FF) ||   // private use: the icon font
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           c == 0xFFFC ||                    // an inline picture
           (c >= 0x1F000 && c <= 0x1FAFF) || // emoji
           (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

bool LineBreaking::IsNoLineStart(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos;
}

bool LineBreaking::IsNoLineEnd(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

bool LineBreaking::CanBreakBetween(char32_t before, char32_t after) {
    // White space after is refused too, so a run of spaces stays whole and the break falls behind
    // its last one: "a  b" can break just before 'b'.
    if (IsWhiteSpace(after) || IsNoLineStart(after) || IsNoLineEnd(before))
        return false;
    if (IsWhiteSpace(before))
        return true;
    return IsIdeographic(before) || IsIdeographic(after);
}

} // namespace engine
