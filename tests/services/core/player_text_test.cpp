#include "services/core/player_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Zarn::Services::PlayerText;

TEST(PlayerText, NamesMustShowSomethingAndHoldNoControlOrFormatCharacter) {
    const struct {
        const char* what;
        std::string text;
        bool name;
        bool manyLines;
    } cases[] = {
        {"a plain name", "Kestrel", true, true},
        {"markup is only characters", "<color=red>Kestrel", true, true},
        {"letters of other scripts", "Ястреб 隼", true, true},
        {"an emoji family, joined", "\xF0\x9F\x91\xA8\u200D\xF0\x9F\x91\xA9", true, true},
        {"a line break", "Red\nBaron", false, true},
        {"a carriage return", "Red\rBaron", false, false},
        {"a NUL", std::string("Red\0Baron", 9), false, false},
        {"an escape", "\x1b[31mRed", false, false},
        {"a bell", "Red\a", false, false},
        {"DEL", "Red\x7f", false, false},
        {"a C1 control", "Red\u0085", false, false},
        {"a line separator", "Red\u2028Baron", false, false},
        {"a right-to-left override", "\u202EKestrel", false, false},
        {"a right-to-left isolate", "\u2067Kestrel", false, false},
        {"a zero-width space", "Kes\u200Btrel", false, false},
        {"a byte-order mark", "\uFEFFKestrel", false, false},
        {"a soft hyphen", "Kes\u00ADtrel", false, false},
        {"a tag character", "Kestrel\U000E0041", false, false},
        {"a lone surrogate's bytes", "Red\xED\xA0\x80", false, false},
        {"an overlong slash", "Red\xC0\xAF", false, false},
        {"a cut sequence", "Red\xE2\x82", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerText::IsName(c.text), c.name) << c.what;
        EXPECT_EQ(PlayerText::IsText(c.text, PlayerText::Lines::Many), c.manyLines) << c.what;
    }
}

TEST(PlayerText, ATextOfBlanksFillersAndMarksShowsNothing) {
    for (const std::string blank :
         {"", "   ", "\u00A0", "\u3000", "\u3164\u3164", "\u115F", "\u2800", "\u0301\u0301", "\uFE0F", " \u200D "}) {
        EXPECT_FALSE(PlayerText::ShowsSomething(blank)) << blank;
        EXPECT_FALSE(PlayerText::IsName(blank)) << blank;
    }
    EXPECT_TRUE(PlayerText::ShowsSomething(" e\u0301 "));
}

} // namespace
