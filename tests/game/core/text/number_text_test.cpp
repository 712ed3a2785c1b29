/*
 * Checks how numbers are grouped, pointed and spaced in each language. The first three tests pass
 * a style from StyleOf explicitly, to single numbers and then to whole texts built by Compose, so
 * they do not depend on the set language. The last test goes through the language held by
 * NumberText itself, which is shared state, and sets it to English when done. Expected texts are
 * compared byte for byte, so the kind of blank inside a number counts too.
 */
#include "game/core/text/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using engine::SystemLanguage;
using Zarn::NumberStyle;
using Zarn::NumberText;

TEST(NumberTextTest, EachKindOfNumberIsWrittenAsTheLanguageWritesIt) {
    using Kind = std::function<std::string(const NumberStyle&)>;
    const Kind count5000 = [](const NumberStyle& s) { return NumberText::Count(5000, s); };
    const Kind count50000 = [](const NumberStyle& s) { return NumberText::Count(50000, s); };
    // The sign takes no part in grouping: seven digits give "-1,234,567", with no separator
    // straight after the minus.
    const Kind negative = [](const NumberStyle& s) { return NumberText::Count(-1234567, s); };
    const Kind amount = [](const NumberStyle& s) { return NumberText::Amount(5000, s); };
    const Kind decimal = [](const NumberStyle& s) { return NumberText::Decimal(1234.5, 2, s); };
    // The 2 is the most decimals written, not a fixed count: 12.0 comes out as "12", and 1234.5
    // keeps a single decimal.
    const Kind whole = [](const NumberStyle& s) { return NumberText::Decimal(12.0, 2, s); };
    const Kind percent = [](const NumberStyle& s) { return NumberText::Percent(10, 0, s); };
    struct Case {
        SystemLanguage language;
        // Points at one of the locals above, so those must outlive the table.
        const Kind* kind;
        std::string expected;
    };
    // Spanish leaves four digits ungrouped and starts at five: 5000 stays "5000" while 50000
    // becomes "50 000". Amount follows the same rule behind its "×".
    const Case cases[] = {
        {SystemLanguage::English, &count5000, "5,000"},
        {SystemLanguage::English, &amount, "×5,000"},
        {SystemLanguage::English, &decimal, "1,234.5"},
        {SystemLanguage::English, &percent, "10%"},
        {SystemLanguage::English, &negative, "-1,234,567"},
        {SystemLanguage::German, &count5000, "5.000"},
        {SystemLanguage::German, &amount, "×5.000"},
        {SystemLanguage::German, &decimal, "1.234,5"},
        {SystemLanguage::German, &whole, "12"},
        {SystemLanguage::German, &percent, "10 %"},
        {SystemLanguage::French, &count5000, "5 000"},
        {SystemLanguage::French, &amount, "×5 000"},
        {SystemLanguage::French, &decimal, "1 234,5"},
        {SystemLanguage::Russian, &negative, "-1 234 567"},
        {SystemLanguage::Spanish, &count5000, "5000"},
        {SystemLanguage::Spanish, &count50000, "50 000"},
        {SystemLanguage::Spanish, &amount, "×5000"},
        {SystemLanguage::Italian, &decimal, "1.234,5"},
        {SystemLanguage::Portuguese, &count50000, "50.000"},
        {SystemLanguage::ChineseSimplified, &amount, "×5,000"},
        {SystemLanguage::ChineseTraditional, &percent, "10%"},
        {SystemLanguage::Japanese, &count5000, "5,000"},
        {SystemLanguage::Korean, &decimal, "1,234.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((*c.kind)(NumberText::StyleOf(c.language)), c.expected) << static_cast<int>(c.language);
}

TEST(NumberTextTest, ComposedTextsWriteOnlyTheirNumbersInTheLanguage) {
    const NumberStyle& german = NumberText::StyleOf(SystemLanguage::German);
    // An integer, a fraction and a text that looks like a number, so that a format can show which
    // of them get restyled.
    const std::array<engine::Value, 3> args{engine::Value(12500), engine::Value(2.5), engine::Value("1,000.5")};
    struct Case {
        const char* format;
        std::string expected;
    };
    // Only ":N0" groups: a bare "{0}" gives 12500. In "{0,8:N0}" the width applies to the finished
    // text, so the six characters of "12.500" get two blanks in front. Doubled braces come out as
    // single ones and are not read as a placeholder.
    const Case cases[] = {
        {"{0:N0}", "12.500"},
        {"×{0:N0}", "×12.500"},
        {"+{0:N0} Gold", "+12.500 Gold"},
        {"{1} s", "2,5 s"},
        {"{0,8:N0}|", "  12.500|"},
        {"{{0}} {0}", "{0} 12500"},
        // A text argument is the text as written, whatever it looks like.
        {"{2}", "1,000.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::Compose(c.format, args, german), c.expected) << c.format;
    // A placeholder left open and an index past the last argument both throw. The second format
    // starts with a valid "{0:N0}", so a good beginning does not yield a partial text.
    EXPECT_THROW(NumberText::Compose("{0:N0", args, german), std::exception);
    EXPECT_THROW(NumberText::Compose("{0:N0} {3}", args, german), std::exception) << "one past the arguments";
}

TEST(NumberTextTest, ChineseSpacesALatinNameFromTheIdeographsBesideIt) {
    const std::array<engine::Value, 4> args{engine::Value("Sparrow"), engine::Value("金币"), engine::Value(300),
                                            engine::Value("3 v 3")};
    struct Case {
        const char* format;
        std::string expected;
    };
    // A blank is added only where a Latin letter meets an ideograph. "3 v 3" ends in a digit and
    // so stays close, and a blank already in the format is not doubled.
    const Case cases[] = {
        {"{0}图纸", "Sparrow 图纸"},
        {"获得{0}图纸", "获得 Sparrow 图纸"},
        // Punctuation, numbers and Chinese arguments stand close, as Chinese writes them.
        {"「{0}」图纸", "「Sparrow」图纸"},
        {"{1}图纸", "金币图纸"},
        {"{2}金币", "300金币"},
        {"{3}模式", "3 v 3模式"},
        {"{0} 图纸", "Sparrow 图纸"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::Compose(c.format, args, NumberText::StyleOf(SystemLanguage::Chinese)), c.expected)
            << c.format;
    EXPECT_EQ(NumberText::Compose("{0}藍圖", args, NumberText::StyleOf(SystemLanguage::ChineseTraditional)),
              "Sparrow 藍圖");
    // Japanese sets a Latin name close to its kana, and English has no ideographs.
    EXPECT_EQ(NumberText::Compose("{0}の設計図", args, NumberText::StyleOf(SystemLanguage::Japanese)),
              "Sparrowの設計図");
}

TEST(NumberTextTest, TheSetLanguageDrivesTheShortForms) {
    NumberText::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(NumberText::Amount(1500), "×1 500");
    NumberText::SetLanguage(SystemLanguage::Dutch);
    // Dutch comes out in the same comma form as English, not in the French form set just before.
    EXPECT_EQ(NumberText::Count(1500), "1,500");
    NumberText::SetLanguage(SystemLanguage::English);
}

} // namespace
