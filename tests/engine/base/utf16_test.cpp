/*
 * Checks text operations that take UTF-8 but count and index in UTF-16 units, so a character
 * beyond U+FFFF counts as two. Most cases share one sample with characters of one to four bytes,
 * and they cover range errors, cuts through a surrogate pair and malformed input.
 */
#include "engine/base/errors.h"
#include "engine/base/utf16.h"

#include <gtest/gtest.h>

using engine::Utf16;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
// Unit offsets are a 0, é 1, the emoji 2 and 3, 中 4 and b 5. The literal is split before b, which
// would otherwise be read as a hex digit of the escape.
const std::string kText = "a\xC3\xA9" + kEmoji +
                          "\xE4\xB8\xAD"
                          "b"; // a é 😀 中 b
} // namespace

TEST(Utf16, CountsAndIndexesInUnits) {
    EXPECT_EQ(Utf16::Length(kText), 6u);
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Substring(kText, 1, 3), "\xC3\xA9" + kEmoji);
    EXPECT_EQ(Utf16::Substring(kText, 4), "\xE4\xB8\xAD"
                                          "b");
    // A start equal to the length is allowed and gives an empty text; 7 is past the end.
    EXPECT_EQ(Utf16::Substring(kText, 6), "");
    EXPECT_EQ(Utf16::Substring(kText, 2, 1), "\xEF\xBF\xBD"); // half a pair
    EXPECT_THROW(Utf16::Substring(kText, 5, 2), engine::IndexError);
    EXPECT_THROW(Utf16::Substring(kText, 7), engine::IndexError);
    EXPECT_EQ(Utf16::At(kText, 2), char16_t{0xD83D});
    EXPECT_EQ(Utf16::IndexOf(kText, "b"), 5);
    EXPECT_EQ(Utf16::IndexOf(kText, "z"), -1);
    EXPECT_EQ(Utf16::IndexOf("abcabc", "bc", 2), 4);
}

TEST(Utf16, TruncatesWithoutSplittingPairs) {
    // A limit of 3 falls between the halves of the emoji, so the cut moves back to 2.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, ""}, {2, "a\xC3\xA9"}, {3, "a\xC3\xA9"}, {4, "a\xC3\xA9" + kEmoji}, {99, kText},
    };
    for (const auto& [limit, expected] : cases)
        EXPECT_EQ(Utf16::Truncate(kText, limit), expected) << limit;
}

TEST(Utf16, ConvertsBothWaysAndMendsBadInput) {
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(kText)), kText);
    EXPECT_EQ(Utf16::FromUtf8(kEmoji), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{u'x', 0xD800}), "x\xEF\xBF\xBD");
    // Truncated, overlong and surrogate encodings each read as U+FFFD.
    EXPECT_EQ(Utf16::FromUtf8("\xE4\xB8"), (std::u16string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));
    EXPECT_TRUE(Utf16::HasSurrogates(kText));
    EXPECT_FALSE(Utf16::HasSurrogates("abc\xC3\xA9"));
}
