/*
 * Pins the text produced for composite items, standard letter formats and custom digit patterns,
 * and the formats refused with FormatError. Composite tests go through Format, which splits the
 * text into items and applies the part after the colon to the matching argument. The two tables
 * call the number formatting more directly, through Value::ToString and NumberFormat::Format.
 */
#include "engine/base/formatter.h"
#include "engine/base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Format;
using engine::NumberFormat;
using engine::Value;

TEST(Formatter, CompositeItems) {
    EXPECT_EQ(Format("{0} and {1:X2}", 3, 255), "3 and FF");
    // A positive width pads on the left and a negative one on the right; longer text is never cut.
    EXPECT_EQ(Format("[{0,5}][{0,-5}][{1,3}]", "ab", 12345), "[   ab][ab   ][12345]");
    // Doubled braces stand for literal ones, so the item sits between an opening and a closing
    // brace.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0}", Value()), "");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 0, 5), "01:00:05");
    EXPECT_EQ(Format("{0,4}", "\xF0\x9F\x98\x80"), "  \xF0\x9F\x98\x80"); // width counts UTF-16 units
    EXPECT_EQ(Format("no items"), "no items");

    // Only one argument is passed, so "{1}" points past the end. The others break the brace or
    // item syntax, including a space before the index.
    const char* bad[] = {"{", "}", "{0", "{a}", "{1}", "{0,}", "{0:{}", "{-1}", "x}y", "{ 0}"};
    for (const char* format : bad)
        EXPECT_THROW(Format(format, 1), engine::FormatError) << format;
    EXPECT_THROW(Format("{0:Q}", 1), engine::FormatError);
    EXPECT_THROW(Format("{0:D}", 1.5), engine::FormatError);
}

TEST(Formatter, StandardNumberFormats) {
    struct Case {
        Value value;
        const char* format;
        const char* expected;
    };
    // Hex digits follow the width of the value's type: -1 gives eight digits as an int and two as
    // an int8. D3 counts digits without the minus. G rounds 0.1 + 0.2 to 0.3, while R prints as
    // many digits as needed to read the same value back. 0.125 is an exact tie and rounds up,
    // unlike 1.005.
    const Case cases[] = {
        {255, "X2", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int8_t{-1}, "X2", "FF"},
        {-5, "D3", "-005"},
        {1234567, "N", "1,234,567.00"},
        {1234.5678, "N2", "1,234.57"},
        {-1234.5, "N0", "-1,235"},
        {2.5, "F0", "3"},      // formatting rounds half away from zero, unlike conversions
        {1.005, "F2", "1.00"}, // 1.005 is really 1.00499999...
        {0.125, "F2", "0.13"},
        {-0.001, "F2", "0.00"}, // no minus on a zero result
        {3, "F1", "3.0"},
        {0.256, "P0", "26 %"},
        {0.5, "P", "50.00 %"},
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "E", "0.000000E+000"},
        {-0.00012, "e3", "-1.200e-004"},
        {12345, "G3", "1.23E+04"},
        {12345, "G", "12345"},
        {0.1 + 0.2, "G", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1f, "R", "0.1"},
        {1e15, "R", "1E+15"},
        {123456789012345.6, "R", "123456789012345.6"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {1234.5, "C",
         "\xC2\xA4"
         "1,234.50"},
        {std::nan(""), "F2", "NaN"},
        {-HUGE_VAL, "N", "-Infinity"},
        {std::uint64_t{18446744073709551615u}, "N0", "18,446,744,073,709,551,615"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.value.ToString() << " " << c.format;
}

TEST(Formatter, CustomNumberFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // A '0' prints a digit even if it is not needed, a '#' only when it is. Semicolons separate
    // positive, negative and zero sections, and the negative one supplies its own sign, hence
    // "(5.0)". A comma after the last digit place divides by 1000: 1234567 becomes 1234.567 and
    // prints as 1,235. A percent sign multiplies by 100 before rounding, so 0.125 becomes 12.5 and
    // then 13%.
    const Case cases[] = {
        {3.14159, "0.00", "3.14"},
        {5, "00", "05"},
        {123, "00", "123"},
        {1234567.891, "#,##0", "1,234,568"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "#.##", ".5"},
        {1.5, "0.#", "1.5"},
        {2, "0.#", "2"},
        {2.25, "0.0", "2.3"},
        {0.125, "0%", "13%"},
        {0.125, "0.#%", "12.5%"},
        {62, "0", "62"},
        {-5, "0.0", "-5.0"},
        {-5, "0.0;(0.0)", "(5.0)"},
        {0, "0.0;(0.0);zero", "zero"},
        {1234567, "#,##0,", "1,235"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.000123, "0.0e0", "1.2e-4"},
        {42, "'#'0 \\# \"kg\"", "#42 # kg"},
        {1234567890, "(###) ###-####", "(123) 456-7890"},
        {-0.004, "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // The number of zeros is a minimum, so 62 prints in full under a single one.
    EXPECT_EQ(Format("{0:0}:{1:00}", 62, 5), "62:05");
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 5), "01:05");
    EXPECT_THROW(NumberFormat::Format(1.0, "0'unterminated"), engine::FormatError);
}
