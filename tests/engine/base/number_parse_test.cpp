/*
 * Pins down which texts the number parsers accept, using tables of input and expected value in
 * which an empty optional means refusal. Space around the number and a leading sign are accepted,
 * the whole text must be used up, and integers out of range give nothing instead of wrapping.
 */
#include "engine/base/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using engine::NumberParse;

TEST(NumberParse, Integers) {
    // The least value is written as a difference because 2147483648 does not fit an int. The last
    // case is a no-break space, which does not count as white space here; its literal is split so
    // that the digit 1 is not read as part of the hex escape.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"42", 42},
        {" \t-42\n", -42},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"1 2", {}},
        {"12.0", {}},
        {"1e3", {}},
        {"0x10", {}},
        {"1,000", {}},
        {"--1", {}},
        {"\xC2\xA0"
         "1",
         {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NumberParse::TryParseInt32(text), expected) << text;
    EXPECT_EQ(NumberParse::TryParseUInt8("255"), 255);
    EXPECT_EQ(NumberParse::TryParseUInt8("256"), std::nullopt);
    // A minus sign is accepted for an unsigned type as long as the value is zero.
    EXPECT_EQ(NumberParse::TryParseUInt8("-0"), 0);
    EXPECT_EQ(NumberParse::TryParseUInt32("-1"), std::nullopt);
    EXPECT_EQ(NumberParse::TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberParse::TryParseUInt64("18446744073709551616"), std::nullopt);
}

TEST(NumberParse, RealsIgnoreTheCLocale) {
    // A locale with a decimal comma must not change what is read.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // A comma after a digit groups digits, so "1,5" is 15. Too large a value is refused, but
    // 1e-400 is too small and becomes 0.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5},   {" -2.5e3 ", -2500.0}, {"1,234.5", 1234.5}, {"1,5", 15.0}, {".5", 0.5},   {"5.", 5.0},
        {"1E-2", 0.01}, {"+3", 3.0},           {"1e", {}},          {"e5", {}},    {"1.2.3", {}}, {",5", {}},
        {"1e400", {}},  {"1e-400", 0.0},       {"abc", {}},         {"", {}},      {"0.1", 0.1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NumberParse::TryParseDouble(text), expected) << text;
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(NumberParse::TryParseDouble("-Infinity"), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(*NumberParse::TryParseDouble("NaN")));
    EXPECT_EQ(NumberParse::TryParseSingle("3.4e38"), 3.4e38f);
    EXPECT_EQ(NumberParse::TryParseSingle("1e39"), std::nullopt);
    EXPECT_EQ(NumberParse::TryParseSingle("0.1"), 0.1f);
}

TEST(NumberParse, Booleans) {
    EXPECT_EQ(NumberParse::TryParseBool(" true "), true);
    EXPECT_EQ(NumberParse::TryParseBool("FALSE"), false);
    EXPECT_EQ(NumberParse::TryParseBool("1"), std::nullopt);
    EXPECT_EQ(NumberParse::TryParseBool("yes"), std::nullopt);
}
