/*
 * Checks percent-encoding of URI data, and regex replacement, groups and syntax errors.
 */
#include "engine/base/errors.h"
#include "engine/base/regex.h"
#include "engine/base/uri.h"

#include <gtest/gtest.h>

namespace {

TEST(Uri, EscapesAllButUnreserved) {
    // The é is two bytes in UTF-8, and each is escaped by itself.
    EXPECT_EQ(engine::EscapeUriDataString("a-Z_0.~ b/?&=+é"), "a-Z_0.~%20b%2F%3F%26%3D%2B%C3%A9");
}

TEST(Regex, MultilineReplaceAndGroups) {
    const engine::Regex lines("^#.*$\\n?", engine::Regex::Multiline);
    EXPECT_EQ(lines.Replace("#a\nkeep\n#b\n", ""), "keep\n");
    // The optional second group matches nothing and reads as an empty text.
    const auto groups = engine::Regex("(\\w+)=(\\d+)?").Match("key=");
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(*groups, (std::vector<std::string>{"key=", "key", ""}));
    EXPECT_THROW(engine::Regex("(unclosed"), engine::ArgumentError);
}

} // namespace
