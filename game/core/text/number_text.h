#pragma once

#include "engine/base/value.h"
#include "engine/device/system_language.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zarn {

/// How one language writes a number: German "5.000" and "1,5", French "5 000", Spanish "5000"
/// but "50 000", "10 %" where the language sets the sign apart.
struct NumberStyle {
    std::string_view group = ",";
    std::string_view decimal = ".";
    /// The fewest whole digits that are grouped.
    int groupFrom = 4;
    std::string_view percentGap;
    /// A Latin word set into the text (a plane's name) stands apart from the ideographs beside it
    /// by a space, as Chinese is typeset: "Sparrow 图纸", not "Sparrow图纸".
    bool spaceLatinWords = false;
};

/// The one way pages write numbers: counts, decimals, amounts ("×5.000"), percentages and
/// levels, in the style of the language that is set (`SetLanguage`, called when the language
/// changes). `Compose` is the composite formatter with its numbers in that style, so a template's
/// "{0:N0}" reads "5.000" in German and a Latin name set between
/// ideographs is spaced from them. Every call has a form that takes the style, for tests.
class NumberText {
public:
    /// The sign before an amount: "×5.000".
    static constexpr std::string_view kAmountSign = "×";

    static const NumberStyle& StyleOf(engine::SystemLanguage language);
    static void SetLanguage(engine::SystemLanguage language);
    static const NumberStyle& Current();

    /// A whole count with the language's grouping: "5,000", "5.000".
    static std::string Count(std::int64_t value) { return Count(value, Current()); }
    static std::string Count(std::int64_t value, const NumberStyle& style);
    /// At most `decimals` places, none when they are zeros: "1.5", "1,5", "12".
    static std::string Decimal(double value, int decimals = 2) { return Decimal(value, decimals, Current()); }
    static std::string Decimal(double value, int decimals, const NumberStyle& style);
    /// What there is against what is needed or the most there can be, have first: "1,200/2,000".
    static std::string Ratio(std::int64_t have, std::int64_t need) { return Count(have) + "/" + Count(need); }
    /// An amount of a thing: "×5,000".
    static std::string Amount(std::int64_t value) { return Amount(value, Current()); }
    static std::string Amount(std::int64_t value, const NumberStyle& style);
    /// A percentage given in hundredths' units (10 for ten percent): "10%", "10 %".
    static std::string Percent(double percent, int decimals = 0) { return Percent(percent, decimals, Current()); }
    static std::string Percent(double percent, int decimals, const NumberStyle& style);

    /// An invariant number text (as the composite formatter writes it, "-12,345.5") in the style.
    /// Text around the number stays: "+1,200" becomes "+1.200".
    static std::string Localize(std::string_view invariant, const NumberStyle& style);
    /// The composite formatter's text with every number argument written in the style.
    static std::string Compose(std::string_view format, std::span<const engine::Value> args) {
        return Compose(format, args, Current());
    }
    static std::string Compose(std::string_view format, std::span<const engine::Value> args, const NumberStyle& style);

private:
    static inline engine::SystemLanguage _language = engine::SystemLanguage::English;
};

} // namespace Zarn
