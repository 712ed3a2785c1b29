/*
 * Checks that ids encoded as short tags decode to the same id, and that text which is no tag
 * decodes to 0. Encoding swaps digits for characters from a table of substitute lists, and
 * decoding depends on those lists having no character in common. Further tests cover coordinates,
 * which compare with a tolerance and print with two decimals, and the patterns that accept or
 * reject phone numbers, times, email addresses and words.
 */
#include "game/core/data/tag_utils.h"

#include "game/core/data/coord.h"
#include "game/core/data/regex_pools.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Zarn::TagUtils;

TEST(TagUtils, TableHasTheSharedShape) {
    std::set<char> all;
    std::size_t total = 0;
    for (std::string_view substitutes : TagUtils::EncodeArray) {
        EXPECT_GE(substitutes.size(), 2u);
        EXPECT_LE(substitutes.size(), 7u);
        // total counts characters with repeats and the set counts distinct ones. Both can be 33
        // only if no character occurs twice, and a shared character would leave decoding unable to
        // tell which digit was meant.
        total += substitutes.size();
        for (char c : substitutes) {
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << c;
            all.insert(c);
        }
    }
    EXPECT_EQ(total, 33u);
    EXPECT_EQ(all.size(), 33u); // disjoint
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_TRUE(all.contains(digit)) << "a digit no list holds would decode as itself: " << digit;
}

TEST(TagUtils, TagsRoundTrip) {
    struct Case {
        std::int32_t id;
        std::int32_t length;
        std::size_t size;
    };
    // The length is a minimum and not a limit. 123456 fills up to 9 characters or stays at 6 as
    // asked, 1234567 needs 7 even when 6 are asked for, and 2147483647, the largest 32-bit value,
    // needs 10.
    const Case cases[] = {
        {0, 9, 9},       {7, 9, 9},           {123456, 9, 9},      {123456, 6, 6},    {999999, 6, 6},
        {1234567, 6, 7}, {2147483647, 9, 10}, {1000000000, 9, 10}, {111111111, 9, 9},
    };
    for (const Case& c : cases) {
        const std::string tag = TagUtils::Encode(c.id, c.length);
        EXPECT_EQ(tag.size(), c.size) << c.id;
        // The alphabet is the ten digits and the capitals without I, O and Q.
        EXPECT_EQ(tag.find_first_not_of("0123456789ABCDEFGHJKLMNPRSTUVWXYZ"), std::string::npos) << tag;
        EXPECT_EQ(TagUtils::Decode(tag), c.id) << tag;
        EXPECT_EQ(TagUtils::Encode(c.id, c.length), tag) << "the same id must always give the same tag";
    }
    // Repeated digits need not repeat their character, so a tag does not show the id's pattern.
    const std::string ones = TagUtils::Encode(111111111);
    // Looks for a character that differs from the first. Finding none would mean that nine equal
    // digits gave nine equal characters.
    EXPECT_NE(ones.find_first_not_of(ones[0]), std::string::npos) << ones;
    // Steps through 715 ids from 0 to 4998, and ASSERT stops at the first mismatch instead of
    // reporting each one.
    for (std::int32_t id = 0; id < 5000; id += 7)
        ASSERT_EQ(TagUtils::Decode(TagUtils::Encode(id)), id);
}

TEST(TagUtils, DecodeGivesZeroForWhatIsNoTag) {
    const std::string tag = TagUtils::Encode(123456);
    std::string lower = tag;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "ABC?" has a character outside the alphabet, and so have "I" and "O", which keeps them from
    // being read as 1 and 0.
    const char* bad[] = {"", "ABC?", "I", "O"};
    for (const char* text : bad)
        EXPECT_EQ(TagUtils::Decode(text), 0) << text;
    // A tag made only of digits has no lower-case form of its own and would rightly decode, so the
    // check runs only when lowering changed something.
    if (lower != tag)
        EXPECT_EQ(TagUtils::Decode(lower), 0) << lower;
    // Spaces around a tag are ignored, so padded input still decodes.
    EXPECT_EQ(TagUtils::Decode(" " + tag + " "), 123456);
    EXPECT_EQ(TagUtils::Decode("99999999999"), 0); // beyond 32 bits
}

TEST(Coord, EqualWithinToleranceAndWrittenWithTwoDecimals) {
    const Zarn::Coord a{{1, 2, 3}, {0, 90, 0}};
    EXPECT_EQ(a.ToString(), "(1.00, 2.00, 3.00)|(0.00, 90.00, 0.00)");
    // A difference of about 0.000001 is within the tolerance, while 0.001 in the position or 0.01
    // in the rotation is not.
    EXPECT_TRUE(a.Equals(Zarn::Coord{{1.000001f, 2, 3}, {0, 90, 0}}));
    EXPECT_FALSE(a.Equals(Zarn::Coord{{1.001f, 2, 3}, {0, 90, 0}}));
    EXPECT_FALSE(a.Equals(Zarn::Coord{{1, 2, 3}, {0, 90.01f, 0}}));
}

TEST(RegexPools, AcceptAndReject) {
    struct Case {
        // Held by reference, so the table copies no pattern and each regex must outlive it.
        const engine::Regex& regex;
        std::string text;
        bool matches;
    };
    // These sit exactly on the length limits: 64 characters before the @ and 63 in one part of the
    // domain pass, and one more in either fails.
    const std::string local64(64, 'a');
    const std::string label63(63, 'b');
    // The time pattern checks form and ranges, not the real calendar: 30 February passes, though
    // 31 April and hour 24 do not, so a match does not prove that the date exists. In the long
    // address with four 63-character parts each part is allowed by itself, so it is the total
    // length, 265 characters, that gets it refused.
    const Case cases[] = {
        {Zarn::RegexPools::PhoneNumberRegex, "13812345678", true},
        {Zarn::RegexPools::PhoneNumberRegex, "23812345678", false},
        {Zarn::RegexPools::PhoneNumberRegex, "1381234567", false},
        {Zarn::RegexPools::TimeFormatRegex, "2024-02-30 23:59:59", true},
        {Zarn::RegexPools::TimeFormatRegex, "2040-01-01 00:00:00", false},
        {Zarn::RegexPools::TimeFormatRegex, "2024-04-31 12:00:00", false},
        {Zarn::RegexPools::TimeFormatRegex, "2024-04-30 24:00:00", false},
        {Zarn::RegexPools::EmailRegex, "First.Last@my-host.Example.com", true},
        {Zarn::RegexPools::EmailRegex, "pilot@localhost", false},
        {Zarn::RegexPools::EmailRegex, "pi..lot@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@-host.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot..one@example", false},
        {Zarn::RegexPools::EmailRegex, "pilot.one@example", false},
        {Zarn::RegexPools::EmailRegex, "pilot.one@example.org", true},
        {Zarn::RegexPools::EmailRegex, "ace+wing_2@sub.example.co", true},
        {Zarn::RegexPools::EmailRegex, ".pilot@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot.@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@example..com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@example.com.", false},
        {Zarn::RegexPools::EmailRegex, "pilot one@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@example.com\n", false},
        {Zarn::RegexPools::EmailRegex, "pilot@example.com\nx@y.org", false},
        {Zarn::RegexPools::EmailRegex, "ace@例え.jp", false},
        {Zarn::RegexPools::EmailRegex, local64 + "@example.com", true},
        {Zarn::RegexPools::EmailRegex, local64 + "a@example.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@" + label63 + ".com", true},
        {Zarn::RegexPools::EmailRegex, "pilot@" + label63 + "b.com", false},
        {Zarn::RegexPools::EmailRegex, "pilot@" + label63 + "." + label63 + "." + label63 + "." + label63 + ".com",
         false},
        {Zarn::RegexPools::WordRegex, "ace 😀", true},
        {Zarn::RegexPools::WordRegex, "ace é中", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.regex.IsMatch(c.text), c.matches) << c.text;
}
