/*
 * Turns numbers that the engine's formatter has written in invariant form into a language's own
 * separators. The single-number methods format first and pass the text to `Localize`, which cuts
 * out each run of digits and has `LocalizeRun` write it again. `Compose` does the same for each
 * number argument of a template, then lets the composite formatter run once over the rewritten
 * template. The one piece of shared state is the language, read at each call that is given no
 * style.
 */
#include "game/core/text/number_text.h"

#include "engine/base/formatter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace Zarn {

namespace {

using engine::SystemLanguage;

constexpr int kGroupSize = 3;

// Each language's glossary states its conventions; a language missing here writes as English.
constexpr NumberStyle kEnglish{};
constexpr NumberStyle kPointGrouped{".", ",", 4, ""};
constexpr NumberStyle kPointGroupedSpacedPercent{".", ",", 4, " "};
constexpr NumberStyle kSpaceGrouped{" ", ",", 4, " "};
// Grouping starts at five digits: "5,000" becomes "5000", but "50,000" becomes "50 000".
constexpr NumberStyle kSpanish{" ", ",", 5, " "};
constexpr NumberStyle kChinese{",", ".", 4, "", true};

constexpr std::array<std::pair<SystemLanguage, NumberStyle>, 9> kStyles{{
    {SystemLanguage::German, kPointGroupedSpacedPercent},
    {SystemLanguage::Italian, kPointGrouped},
    {SystemLanguage::Portuguese, kPointGrouped},
    {SystemLanguage::French, kSpaceGrouped},
    {SystemLanguage::Russian, kSpaceGrouped},
    {SystemLanguage::Spanish, kSpanish},
    {SystemLanguage::English, kEnglish},
    {SystemLanguage::Chinese, kChinese},
    {SystemLanguage::ChineseTraditional, kChinese},
}};

// The cast matters because `std::isdigit` is undefined for negative values, which UTF-8 bytes are
// where `char` is signed.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsLatinLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// Whether the UTF-8 character that starts at `at` is a CJK ideograph; punctuation, full-width
/// or not, is not one, and takes no space.
bool IsIdeographAt(std::string_view text, std::size_t at) {
    // Also answers for a position at the very end of the text, which `Compose` passes after a
    // closing item.
    if (at + 3 > text.size())
        return false;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    // Only three-byte characters are decoded; ideographs that take four bytes in UTF-8 count as
    // none.
    if ((byte(0) & 0xF0) != 0xE0)
        return false;
    // "图" is E5 9B BE: 0x5000 + 0x6C0 + 0x3E gives 0x56FE, inside the first range.
    const std::uint32_t code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

/// Whether the last UTF-8 character of `text` is a CJK ideograph.
bool EndsWithIdeograph(std::string_view text) {
    std::size_t start = text.size();
    // Steps back over continuation bytes (10xxxxxx), so that `start - 1` is the last character's
    // lead byte; an empty text ends at 0.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    return start > 0 && IsIdeographAt(text, start - 1);
}

/// One invariant number ("12,345.67", digits, commas and at most one point) in the style.
std::string LocalizeRun(std::string_view run, const NumberStyle& style) {
    std::string whole;
    std::string_view fraction;
    bool hasPoint = false;
    bool hadGroups = false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] == '.') {
            hasPoint = true;
            // The fraction is copied as it stands and never grouped.
            fraction = run.substr(i + 1);
            break;
        }
        if (run[i] == ',')
            hadGroups = true;
        else
            whole += run[i];
    }
    std::string out;
    const int digits = static_cast<int>(whole.size());
    // Only a number written grouped is grouped: "{0}" of an id stays one run of digits.
    const bool grouped = hadGroups && digits >= style.groupFrom;
    for (int i = 0; i < digits; ++i) {
        const int left = digits - i;
        // A separator goes where a multiple of three digits is left. For "12,345.67" in German,
        // `left` is 3 at the third digit, giving "12.345,67". The test on `i` keeps "123,456" from
        // starting with a separator.
        if (grouped && i > 0 && left % kGroupSize == 0)
            out += style.group;
        out += whole[static_cast<std::size_t>(i)];
    }
    if (hasPoint) {
        out += style.decimal;
        out += fraction;
    }
    return out;
}

} // namespace

// The reference points into constant tables, so callers may keep it for the whole run.
const NumberStyle& NumberText::StyleOf(SystemLanguage language) {
    for (const auto& [each, style] : kStyles) {
        if (each == language)
            return style;
    }
    return kEnglish;
}

void NumberText::SetLanguage(SystemLanguage language) {
    _language = language;
}

const NumberStyle& NumberText::Current() {
    return StyleOf(_language);
}

std::string NumberText::Count(std::int64_t value, const NumberStyle& style) {
    return Localize(engine::Format("{0:N0}", value), style);
}

std::string NumberText::Decimal(double value, int decimals, const NumberStyle& style) {
    // Two decimals give "{0:#,0.##}", where "#" drops trailing zeros. A negative count is taken as
    // 0, since the cast would otherwise ask for a huge string.
    const std::string pattern = "{0:#,0." + std::string(static_cast<std::size_t>(std::max(decimals, 0)), '#') + "}";
    return Localize(engine::Format(pattern, value), style);
}

std::string NumberText::Amount(std::int64_t value, const NumberStyle& style) {
    return std::string(kAmountSign) + Count(value, style);
}

std::string NumberText::Percent(double percent, int decimals, const NumberStyle& style) {
    return Decimal(percent, decimals, style) + std::string(style.percentGap) + "%";
}

// The input must still be invariant: a German "5.000" passed in again would be read as a decimal
// and come out as "5,000".
std::string NumberText::Localize(std::string_view invariant, const NumberStyle& style) {
    std::string out;
    std::size_t i = 0;
    while (i < invariant.size()) {
        if (!IsDigit(invariant[i])) {
            out += invariant[i++];
            continue;
        }
        // A run of digits, grouping commas between digits and one point before more digits.
        std::size_t end = i;
        // After the point, a further comma or point ends the run: "1.2.3" is read as "1.2", a
        // plain point and "3".
        bool point = false;
        while (end < invariant.size()) {
            const char c = invariant[end];
            // The look-ahead leaves punctuation alone: the comma in "5, 6" and the full stop after
            // a closing number are copied unchanged.
            const bool nextDigit = end + 1 < invariant.size() && IsDigit(invariant[end + 1]);
            if (IsDigit(c) || (c == ',' && !point && nextDigit) || (c == '.' && !point && nextDigit)) {
                point = point || c == '.';
                ++end;
                continue;
            }
            break;
        }
        out += LocalizeRun(invariant.substr(i, end - i), style);
        i = end;
    }
    return out;
}

std::string NumberText::Compose(std::string_view format, std::span<const engine::Value> args,
                                const NumberStyle& style) {
    // Each number item becomes an item of a text argument written in the style; the composite
    // formatter then does the rest (alignment, braces) and reports a malformed format as ever.
    std::vector<engine::Value> values(args.begin(), args.end());
    // The original arguments keep their indices because new texts go after them. With two
    // arguments, "{0:N0}" for 5000 in German adds "5.000" as the third value and becomes "{2}".
    std::string rewritten;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are copied as a pair, so they stay escaped for the final formatter and
        // "{{0}}" is not taken for an item.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            rewritten.append(2, c);
            i += 2;
            continue;
        }
        if (c != '{') {
            rewritten += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            return engine::Formatter::Format(format, args);
        const std::string_view item = format.substr(i + 1, close - i - 1);
        std::size_t digits = 0;
        while (digits < item.size() && IsDigit(item[digits]))
            ++digits;
        const std::size_t colon = item.find(':');
        // The index with any alignment, without the format: "{0,8:N0}" has the head "0,8" and the
        // format "N0".
        const std::string_view head = item.substr(0, colon);
        const std::size_t index = digits > 0 ? std::stoul(std::string(item.substr(0, digits))) : args.size();
        // An item beyond the arguments is the composite formatter's error to report, before the
        // texts added below could answer it.
        if (digits > 0 && index >= args.size())
            return engine::Formatter::Format(format, args);
        // Items that are not numbers keep their original text and index; here they only gain
        // spaces around Latin words.
        if (digits == 0 || !args[index].IsNumber()) {
            // An empty word switches off both spacing tests below.
            const std::string word =
                digits > 0 && style.spaceLatinWords && args[index].Type() == engine::ValueType::String
                    ? args[index].ToString()
                    : std::string();
            // The space goes outside the braces, so it does not count towards the item's alignment
            // width.
            if (!word.empty() && IsLatinLetter(word.front()) && EndsWithIdeograph(rewritten))
                rewritten += ' ';
            rewritten.append(format.substr(i, close - i + 1));
            i = close + 1;
            // `i` is already past the item, so this looks at the template character that follows:
            // "{0}图纸" with "Sparrow" reads "Sparrow 图纸".
            if (!word.empty() && IsLatinLetter(word.back()) && IsIdeographAt(format, i))
                rewritten += ' ';
            continue;
        }
        const std::string_view spec = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        // The format is used up here, so the new item carries only the alignment, which then pads
        // the localized text.
        values.emplace_back(Localize(engine::Formatter::FormatValue(args[index], spec), style));
        rewritten += '{';
        rewritten += std::to_string(values.size() - 1);
        rewritten += head.substr(digits);
        rewritten += '}';
        i = close + 1;
    }
    return engine::Formatter::Format(rewritten, values);
}

} // namespace Zarn
