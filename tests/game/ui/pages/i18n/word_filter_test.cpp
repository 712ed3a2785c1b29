#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "game/ui/pages/i18n/filter_word_manager.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/key_word_filter.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Zarn {
namespace {

std::string Masked(const KeyWordFilterNode* root, std::string_view text, bool* found = nullptr) {
    bool contained = false;
    const std::u16string result = KeyWordFilter::Replace(root, engine::Utf16::FromUtf8(text), contained);
    if (found)
        *found = contained;
    return engine::Utf16::ToUtf8(result);
}

TEST(WordFilter, MasksEveryDisguiseOfAListedWord) {
    const auto root = KeyWordFilter::Init({u"ab", u"ABCD", u"ab", u"发"}, false);
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"xaby", "x**y"},
        {"XAB", "X**"},
        {"ＡＢ", "**"},
        {"a b", "***"},
        {"a-b", "***"},
        {"a.b", "***"},
        {"ab.", "**."},
        {"ab c", "** c"},
        {"abcd", "****"},
        // The walk passes ab, goes on into abcd and fails at x: the word it passed still counts.
        {"abcx", "**cx"},
        {"abab", "****"},
        {"發财", "*财"},
        {"no words here", "no words here"},
        {"", ""},
    };
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_EQ(Masked(root.get(), c.text, &found), c.masked) << c.text;
        EXPECT_EQ(found, std::string_view(c.text) != c.masked) << c.text;
    }
    EXPECT_THROW(KeyWordFilter::Find(nullptr, u"ab"), engine::InvalidOperationError);
    EXPECT_EQ(KeyWordFilter::Init({}, false), nullptr);
}

TEST(WordFilter, FoldsTraditionalCharactersToSimplifiedOnes) {
    const std::u16string traditional = u"愛國為發裏裡皚洩";
    EXPECT_EQ(KeyWordFilter::Translation(traditional), u"爱国为发里里皑泄");
    // Characters outside the table, other scripts and surrogates pass through.
    EXPECT_EQ(KeyWordFilter::Translation(u"我　é😀"), u"我　é😀");
}

TEST(WordFilter, InputFieldsMaskEmojiCutAndSplitLines) {
    EXPECT_EQ(InputFilter::Filter("😀", 0), "**");
    EXPECT_EQ(InputFilter::Filter("abcdef", 3), "abc");
    EXPECT_EQ(InputFilter::Filter("", 3), "");
    EXPECT_EQ(InputFilter::SplitNewline("a\r\nb", 2), "a\n");
    EXPECT_EQ(InputFilter::SplitNewline("a\nb\nc", 0), "");
    EXPECT_EQ(InputFilter::RemoveNewline(std::string("a\r\nb")), "ab");
    EXPECT_EQ(InputFilter::RemoveNewline(std::nullopt), std::nullopt);
}

// Without its word list the login must not wait for ever: the manager logs the loss and counts
// as built, with texts passing unchanged. (This test runs before any list is built in this
// process, since the manager is built once per run.)
TEST(WordFilter, AMissingListIsLoggedAndCountsAsBuilt) {
    ASSERT_FALSE(FilterWordManager::Inited());
    engine::LogCapture log;
    FilterWordManager::Init();
    EXPECT_TRUE(FilterWordManager::Inited());
    EXPECT_GE(log.Count(engine::LogLevel::Error, "forbidden-word list is missing"), 1);
    bool found = true;
    EXPECT_EQ(FilterWordManager::Filter("cheater", found), "cheater");
    EXPECT_FALSE(found);

    // A list that arrives later (the build of a second start) is published whole.
    FilterWordManager::Build(R"({"VersionCode": 1, "Words": ["cheat", "外挂"]})");
    EXPECT_EQ(FilterWordManager::Filter("CHEAT 外掛", found), "***** **");
    EXPECT_EQ(FilterWordManager::Filter("用外挂", found), "用**");
    EXPECT_TRUE(found);
}

} // namespace
} // namespace Zarn
