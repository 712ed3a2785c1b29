#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "game/data/profiles/json_profile.h"
#include "game/data/tables/text_cfg_data.h"

#include "game/data/profile_fixture.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

// Texts a server override, a broken download or a stale profile may hand over: nothing, empty,
// no JSON, the wrong kind of JSON, rows of the wrong shape and numbers that are not numbers.
const std::vector<std::optional<std::string>>& MalformedTexts() {
    static const std::vector<std::optional<std::string>> texts = {
        std::nullopt,
        "",
        "{broken",
        "null",
        "[]",
        "[1, \"a\", null]",
        "17",
        "\"text\"",
        R"({"id": 5, "C01": null, "1": [], "2": {}})",
        R"({"id": "a|b|c", "C01": "x|y", "C02": "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23"})",
        R"({"C": {"1": "x"}, "C_1": "nan", "A": {"attrOrd": "Nope", "attrDic": {"1": "a,b"}}, "score": 1e40})",
    };
    return texts;
}

class MalformedTextsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
    }
};

// Every table class takes every malformed text: it may log and it may throw to the collection,
// which logs it, but it never crashes.
TEST_F(MalformedTextsTest, NoTableCrashesOnAMalformedText) {
    const engine::TypeInfo* base = engine::Reflection::Find("Zarn::TextCfgData");
    ASSERT_NE(base, nullptr);
    std::size_t tables = 0;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (type == base || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract || !type->IsA(*base) ||
            !type->CanCreate())
            continue;
        for (const auto& text : MalformedTexts()) {
            const engine::Value made = type->Create();
            const auto table = made.AsObject<Zarn::TextCfgData>();
            ASSERT_NE(table, nullptr) << type->fullName;
            engine::LogCapture log;
            try {
                table->LoadConfig(text);
            } catch (const std::exception&) {
                // A failed load reaches the collection, which logs it; the game goes on.
            }
        }
        ++tables;
    }
    EXPECT_GE(tables, 40u);
}

// Every profile fed by a reply text takes every malformed text without crashing.
TEST_F(MalformedTextsTest, NoProfileCrashesOnAMalformedText) {
    const engine::TypeInfo* base = engine::Reflection::Find("Zarn::JsonProfile");
    ASSERT_NE(base, nullptr);
    std::size_t profiles = 0;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (type == base || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract || !type->IsA(*base) ||
            !type->CanCreate())
            continue;
        for (const auto& text : MalformedTexts()) {
            const engine::Value made = type->Create();
            const auto profile = made.AsObject<Zarn::JsonProfile>();
            ASSERT_NE(profile, nullptr) << type->fullName;
            engine::LogCapture log;
            try {
                profile->LoadProfile(text);
            } catch (const std::exception&) {
                // The reply processing catches and logs what a profile throws.
            }
        }
        ++profiles;
    }
    EXPECT_GE(profiles, 20u);
}

} // namespace
