/*
 * Formats numbers by first turning them into `Digits`, a decimal digit string with a scale, and
 * then rounding and laying out that string, so no floating-point arithmetic takes part after the
 * conversion. `ParseStandard` splits the work: letter formats go to `FormatStandard`, patterns to
 * `FormatCustom`, which analyses the chosen section before rendering it. Integers reach the same
 * code through `FormatInteger`, which handles `D` and `X` itself. The layout helpers don't round,
 * so callers run `RoundTo` first and read the sign after it.
 */
#include "engine/base/number_format.h"

#include "engine/base/errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Significant digits of "G" without a precision. Fifteen hide the binary error of a double: 0.1 +
// 0.2 prints as 0.3.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
constexpr int kGroupSize = 3;
// An exact double has at most 767 significant digits; this leaves room for the exponent.
constexpr int kExactDigits = 770;

/// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros;
/// no digits at all is zero.
struct Digits {
    // 123.45 is "12345" with scale 3, and 0.005 is "5" with scale -2. The flag may be set on a
    // zero; `Sign` leaves the minus out then.
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// The scale counts from the front of the digits, so dropping zeros at the end leaves the value
// alone. A zero gets scale 0, which `Fixed` relies on to write a single "0".
void TrimTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.scale = 0;
}

/// Digits of a scientific text from to_chars: "d.ddde+xx".
Digits FromScientific(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // The text has one digit before the point and `Digits` has none, hence the extra one:
    // "1.25e+02" becomes "125" with scale 3.
    d.scale = exponent + 1;
    // Only a zero starts with the digit 0 in scientific notation, so the erased digits need no
    // change of scale.
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    TrimTrailingZeros(d);
    return d;
}

template <typename T>
Digits ExactDigits(T value) {
    // Enough digits to write the double out in full, so rounding sees the true value: 2.675 is
    // stored slightly below that and gives "2.67" in "F2". A float widens to double without loss.
    std::string buffer(kExactDigits + 16, '\0');
    const double wide = std::fabs(static_cast<double>(value));
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), wide, std::chars_format::scientific, kExactDigits);
    return FromScientific(std::string_view(buffer.data(), result.ptr), std::signbit(value));
}

template <typename T>
Digits ShortestDigits(T value) {
    char buffer[64];
    // Without a precision `to_chars` writes the fewest digits that read back to the same value of
    // type `T`, so `value` must not be widened first.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, result.ptr), std::signbit(value));
}

Digits IntegerDigits(std::uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0)
        return d;
    d.digits = std::to_string(magnitude);
    // The scale is the full digit count, including zeros that get trimmed: 1200 becomes "12" with
    // scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    d.scale = static_cast<int>(std::to_string(magnitude).size());
    return d;
}

/// Keeps the first `keep` digits, rounding half away from zero.
void RoundTo(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // Even the first digit lies more than one place behind the last one kept, so the value is
    // below half a unit: 0.004 in "F1" has keep = -2 + 1 = -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran off the front, so a new digit is needed: 9.96 to two digits goes from "99"
        // to "100" with scale 2 and is trimmed to "1", which is 10. With keep = 0 this is also how
        // 0.05 becomes 0.1 in "F1".
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    TrimTrailingZeros(d);
}

// Reading outside the string is normal: a negative index is a zero between the point and the first
// digit, one past the end a trimmed zero.
char DigitAt(const Digits& d, int index) {
    return (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// Has to see the digits after rounding, so that -0.001 in "F2" gives "0.00" without a minus.
std::string Sign(const Digits& d) {
    return (d.negative && !d.IsZero()) ? "-" : "";
}

/// The integer and fraction digits of `d` in fixed notation.
std::string Fixed(const Digits& d, int decimals, bool groups) {
    std::string out;
    if (d.scale <= 0) {
        out = "0";
    } else {
        for (int i = 0; i < d.scale; ++i) {
            out += DigitAt(d, i);
            const int left = d.scale - 1 - i;
            if (groups && left > 0 && left % kGroupSize == 0)
                out += ',';
        }
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(d, d.scale + i);
    }
    return out;
}

std::string Exponent(int exponent, char letter, int minDigits, bool plusSign) {
    std::string out(1, letter);
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

/// Mantissa with `decimals` digits after the point and the exponent.
std::string Scientific(const Digits& d, int decimals, char letter, int minExpDigits, bool trim) {
    std::string out(1, DigitAt(d, 0));
    std::string fraction;
    for (int i = 1; i <= decimals; ++i)
        fraction += DigitAt(d, i);
    if (trim)
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    if (!fraction.empty())
        out += '.' + fraction;
    // With one digit before the point the power is one less than the scale. A zero has no
    // meaningful scale and gets exponent 0.
    return out + Exponent(d.IsZero() ? 0 : d.scale - 1, letter, minExpDigits, true);
}

/// The general form of digits already rounded to `precision` significant digits.
std::string General(const Digits& d, int precision, char letter) {
    if (d.IsZero())
        return "0";
    const int exponent = d.scale - 1;
    // Fixed notation covers exponents from -4 up to one below the precision: 0.0001 stays as it
    // is, 0.00001 turns into "1E-05".
    if (exponent > -5 && exponent < precision) {
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.scale);
        return Sign(d) + Fixed(d, decimals, false);
    }
    return Sign(d) + Scientific(d, static_cast<int>(d.digits.size()) - 1, letter, 2, true);
}

struct Standard {
    char letter = 'G';
    // Empty when none was given, which differs from 0: "F" shows two decimals, "F0" none.
    std::optional<int> precision;
};

/// A standard format is one letter and at most two digits; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty())
        return Standard{};
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return std::nullopt;
    std::string_view rest = format.substr(1);
    for (char digit : rest)
        if (digit < '0' || digit > '9')
            return std::nullopt;
    if (rest.size() > 2)
        throw FormatError("Format specifier was invalid: " + std::string(format));
    Standard s{c, std::nullopt};
    if (!rest.empty())
        s.precision = std::stoi(std::string(rest));
    return s;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("Format specifier was invalid: " + std::string(format));
}

/// The standard formats shared by integers and reals. `exact` holds exact digits; `shortest`
/// and `generalDigits` serve "G" and "R" for reals.
std::string FormatStandard(const Standard& s, Digits exact, const std::optional<Digits>& shortest, int generalDigits,
                           bool integer, std::string_view format) {
    const char upper = static_cast<char>(s.letter >= 'a' ? s.letter - 'a' + 'A' : s.letter);
    const bool lower = s.letter >= 'a';
    switch (upper) {
    case 'F':
    case 'N': {
        const int decimals = s.precision.value_or(2);
        // Digits before the point plus decimals: 123.456 has scale 3, so "F2" keeps five digits
        // and gives "123.46".
        RoundTo(exact, exact.scale + decimals);
        return Sign(exact) + Fixed(exact, decimals, upper == 'N');
    }
    case 'P': {
        const int decimals = s.precision.value_or(2);
        // Adding 2 to the scale multiplies by 100. A zero must keep scale 0 or it would print as
        // "00.00 %".
        if (!exact.IsZero())
            exact.scale += 2;
        RoundTo(exact, exact.scale + decimals);
        return Sign(exact) + Fixed(exact, decimals, true) + " %";
    }
    case 'C': {
        const int decimals = s.precision.value_or(2);
        RoundTo(exact, exact.scale + decimals);
        const std::string body = "\xC2\xA4" + Fixed(exact, decimals, true);
        return Sign(exact).empty() ? body : "(" + body + ")";
    }
    case 'E': {
        const int decimals = s.precision.value_or(6);
        // The digit before the point counts too: 1234.5 in "E2" keeps three digits and gives
        // "1.23E+003".
        RoundTo(exact, decimals + 1);
        return Sign(exact) + Scientific(exact, decimals, lower ? 'e' : 'E', 3, false);
    }
    case 'G': {
        const char letter = lower ? 'e' : 'E';
        if (!s.precision || *s.precision == 0) {
            if (integer)
                return Sign(exact) + Fixed(exact, 0, false);
            RoundTo(exact, generalDigits);
            return General(exact, generalDigits, letter);
        }
        RoundTo(exact, *s.precision);
        return General(exact, *s.precision, letter);
    }
    case 'R':
        if (integer)
            return Sign(exact) + Fixed(exact, 0, false);
        // `shortest` is filled by `FormatReal` for this letter; integers have returned above. The
        // digits aren't rounded, `generalDigits` just sets where scientific notation starts, so
        // 1e15 as a double gives "1E+15".
        return General(*shortest, generalDigits, lower ? 'e' : 'E');
    default:
        BadFormat(format);
    }
}

// ---- custom formats ----

struct Section {
    std::string_view text;
    int intPlaces = 0;
    int firstZero = -1; // index among integer places of the first '0'
    int decPlaces = 0;
    int lastZero = 0; // decimal places up to and including the last '0'
    bool groups = false;
    int scaleShift = 0; // powers of ten from %, per mille and scaling commas
    bool scientific = false;
};

const std::string_view kPerMille = "\xE2\x80\xB0";

/// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // `Analyze` and `RenderCustom` search for the closing quote without checking that it exists;
    // this test is what guarantees it.
    if (quote)
        BadFormat(format);
    sections.push_back(format.substr(start));
    return sections;
}

/// Length of an exponent marker at `i` ("E+00", "e0"...), or 0 when the letter is a literal.
std::size_t ExponentLength(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        ++j;
    // At least one zero must follow, so "E+00" has length 4 while "E+" gives 0 and stays text.
    const std::size_t zeros = j;
    while (j < text.size() && text[j] == '0')
        ++j;
    return j > zeros ? j - i : 0;
}

Section Analyze(std::string_view text) {
    Section s;
    s.text = text;
    bool afterPoint = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            if (s.scientific)
                continue;
            if (afterPoint) {
                ++s.decPlaces;
                if (c == '0')
                    s.lastZero = s.decPlaces;
            } else {
                // A comma means grouping only if another integer place follows. Otherwise it
                // scales by a thousand: "#,##0" groups, while "0,," shifts by -6 and shows
                // 12345678 as "12".
                if (pendingCommas > 0)
                    s.groups = true;
                pendingCommas = 0;
                if (c == '0' && s.firstZero < 0)
                    s.firstZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if (c == '.' && !afterPoint && !s.scientific) {
            afterPoint = true;
            s.scaleShift -= 3 * pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !afterPoint) {
            if (s.intPlaces > 0)
                ++pendingCommas;
        } else if (c == '%') {
            s.scaleShift += 2;
        } else if (text.substr(i, kPerMille.size()) == kPerMille) {
            s.scaleShift += 3;
            i += kPerMille.size() - 1;
        } else if ((c == 'E' || c == 'e') && !s.scientific) {
            if (const std::size_t length = ExponentLength(text, i)) {
                s.scientific = true;
                i += length - 1;
            }
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            i = text.find(c, i + 1);
        }
    }
    if (!afterPoint)
        s.scaleShift -= 3 * pendingCommas;
    // No zero among the integer places means no padding, so the index is put behind the last
    // place.
    if (s.firstZero < 0)
        s.firstZero = s.intPlaces;
    return s;
}

std::string RenderCustom(const Section& s, Digits d, bool withSign) {
    if (!d.IsZero())
        d.scale += s.scaleShift;
    int exponent = 0;
    if (s.scientific) {
        RoundTo(d, s.intPlaces + s.decPlaces);
        if (!d.IsZero()) {
            // Computed after rounding, since a carry can raise the scale: with "0.0E+0", 9.96 is
            // rounded to 10 and gives "1.0E+1".
            exponent = d.scale - s.intPlaces;
            d.scale = s.intPlaces;
        }
    } else {
        RoundTo(d, d.scale + s.decPlaces);
    }

    std::string intDigits;
    for (int i = 0; i < d.scale; ++i)
        intDigits += DigitAt(d, i);
    const int n = static_cast<int>(intDigits.size());
    int shownDecimals = s.decPlaces;
    // Places after the last '0' are optional and vanish while they would show a zero: in "0.0##"
    // 1.5 stays "1.5" and 2 gives "2.0".
    while (shownDecimals > s.lastZero && DigitAt(d, d.scale + shownDecimals - 1) == '0')
        --shownDecimals;

    std::string out = (withSign && !d.IsZero()) ? "-" : "";
    const auto emitInt = [&](char digit, int fromRight) {
        out += digit;
        if (s.groups && fromRight > 0 && fromRight % kGroupSize == 0)
            out += ',';
    };
    int place = 0;
    int decimal = 0;
    bool afterPoint = false;
    bool exponentDone = false;
    const std::string_view text = s.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '0' || c == '#') && !(s.scientific && exponentDone)) {
            if (afterPoint) {
                if (decimal < shownDecimals)
                    out += DigitAt(d, d.scale + decimal);
                ++decimal;
                continue;
            }
            // The first place also writes the digits that exceed the pattern: 12345 in "00-00"
            // gives "123-45".
            if (place == 0)
                for (int k = 0; k < n - s.intPlaces; ++k)
                    emitInt(intDigits[static_cast<std::size_t>(k)], n - 1 - k);
            // Aligns the digits to the right of the pattern. In "#00" the number 7 has index -2,
            // -1 and 0, so '#' writes nothing, the first '0' a zero and the last one the 7: "07".
            const int index = place - (s.intPlaces - n);
            const int fromRight = s.intPlaces - 1 - place;
            if (index >= 0)
                emitInt(intDigits[static_cast<std::size_t>(index)], fromRight);
            else if (place >= s.firstZero)
                emitInt('0', fromRight);
            ++place;
        } else if (c == '.' && !afterPoint && !exponentDone) {
            afterPoint = true;
            // The point goes away with the decimals: 3 in "0.##" is "3".
            if (shownDecimals > 0)
                out += '.';
        } else if (c == ',') {
            continue;
        } else if ((c == 'E' || c == 'e') && s.scientific && !exponentDone && ExponentLength(text, i)) {
            const std::size_t length = ExponentLength(text, i);
            const bool plus = text[i + 1] == '+';
            // The letter and the sign aren't digits: "E+00" has length 4 and asks for at least two
            // exponent digits.
            const std::size_t signs = (text[i + 1] == '+' || text[i + 1] == '-') ? 2 : 1;
            out += Exponent(exponent, c, static_cast<int>(length - signs), plus);
            i += length - 1;
            exponentDone = true;
        } else if (c == '\\') {
            if (i + 1 < text.size())
                out += text[++i];
        } else if (c == '\'' || c == '"') {
            const std::size_t end = text.find(c, i + 1);
            out += text.substr(i + 1, end - i - 1);
            i = end;
        } else {
            // '%' and the per mille sign also pass through here as text; `Analyze` has already
            // counted their scaling.
            out += c;
        }
    }
    return out;
}

std::string FormatCustom(std::string_view format, const Digits& exact) {
    const auto sections = SplitSections(format);
    if (sections.size() > 3)
        BadFormat(format);
    std::string_view chosen = sections[0];
    bool withSign = exact.negative;
    // An empty section counts as not given and leaves the first one in charge.
    if (exact.IsZero() && sections.size() == 3 && !sections[2].empty()) {
        chosen = sections[2];
    } else if (exact.negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        // The section for negative numbers brings its own sign: -2.5 in "0.0;(0.0)" gives "(2.5)".
        withSign = false;
    }
    return RenderCustom(Analyze(chosen), exact, withSign);
}

std::string Special(double value) {
    if (std::isnan(value))
        return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

template <typename T>
std::string FormatReal(T value, std::string_view format, int generalDigits) {
    if (!std::isfinite(value))
        return Special(static_cast<double>(value));
    const auto standard = ParseStandard(format);
    if (!standard)
        return FormatCustom(format, ExactDigits(value));
    const char upper = static_cast<char>(standard->letter & ~0x20);
    if (upper == 'D' || upper == 'X')
        BadFormat(format);
    std::optional<Digits> shortest;
    if (upper == 'R')
        shortest = ShortestDigits(value);
    return FormatStandard(*standard, ExactDigits(value), shortest, generalDigits, false, format);
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, std::string_view format) {
    const auto standard = ParseStandard(format);
    const Digits digits = IntegerDigits(magnitude, negative);
    if (!standard)
        return FormatCustom(format, digits);
    const char upper = static_cast<char>(standard->letter & ~0x20);
    if (upper == 'D') {
        std::string text = std::to_string(magnitude);
        // A minimum digit count that excludes the sign, so -5 in "D3" gives "-005".
        const auto width = static_cast<std::size_t>(standard->precision.value_or(0));
        if (text.size() < width)
            text.insert(0, width - text.size(), '0');
        return (negative ? "-" : "") + text;
    }
    if (upper == 'X') {
        static constexpr char kUpper[] = "0123456789ABCDEF";
        static constexpr char kLower[] = "0123456789abcdef";
        const char* table = standard->letter == 'x' ? kLower : kUpper;
        std::string text;
        do {
            text.insert(text.begin(), table[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        const auto width = static_cast<std::size_t>(standard->precision.value_or(0));
        if (text.size() < width)
            text.insert(0, width - text.size(), '0');
        return text;
    }
    return FormatStandard(*standard, digits, std::nullopt, 0, true, format);
}

} // namespace

std::string NumberFormat::Format(std::int64_t value, std::string_view format, int bytes) {
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest Int64, whose magnitude 9223372036854775808
    // doesn't fit the signed type.
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    std::uint64_t bits = static_cast<std::uint64_t>(value);
    // Cuts the sign extension for hex: -1 with one byte leaves "FF". Eight bytes skip this because
    // shifting by 64 is undefined.
    if (bytes < 8)
        bits &= (std::uint64_t{1} << (8 * bytes)) - 1;
    return FormatInteger(magnitude, negative, bits, format);
}

std::string NumberFormat::Format(std::uint64_t value, std::string_view format, int bytes) {
    return FormatInteger(value, false, value, format);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatReal(value, format, kDoubleGeneralDigits);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatReal(value, format, kFloatGeneralDigits);
}

std::string NumberFormat::RoundTrip(double value) {
    // Differs from `General` in keeping what tells close values apart: 0.1 + 0.2 gives
    // "0.30000000000000004" here and "0.3" there.
    return Format(value, "R");
}
std::string NumberFormat::RoundTrip(float value) {
    return Format(value, "R");
}
std::string NumberFormat::General(double value) {
    return Format(value, "G");
}
std::string NumberFormat::General(float value) {
    return Format(value, "G");
}

} // namespace engine
