/*
 * Checks that hex text of either case becomes bytes, and that an odd length or a foreign character
 * yields no value at all instead of a partial result.
 */
#include "engine/base/hex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::detail::BytesFromHex;
using engine::detail::HexDigitValue;

TEST(Hex, ReadsDigitPairsOfEitherCaseAndRefusesTheRest) {
    EXPECT_EQ(HexDigitValue('7'), 7);
    EXPECT_EQ(HexDigitValue('b'), 11);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('g'), -1);

    // The length is given for the string that starts with a zero byte, since the constructor would
    // otherwise stop there and expect empty text.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::string()},
        {"00ff7A", std::string("\x00\xff\x7a", 3)},
        {"DeadBeef", std::string("\xde\xad\xbe\xef")},
        {"abc", std::nullopt},  // odd length
        {"0g", std::nullopt},   // not a digit
        {"12 4", std::nullopt}, // a space inside
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(BytesFromHex(hex), expected) << hex;
}
