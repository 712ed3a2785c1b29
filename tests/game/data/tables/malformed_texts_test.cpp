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

// Feeds every malformed text to a fresh object of each creatable class derived from `Base` through
// `load`; returns how many classes there were. What a load throws is caught by its caller in the
// game, which logs it and goes on.
template <typename Base, typename Load>
std::size_t FeedEveryClassOf(const char* baseName, Load load) {
    const engine::TypeInfo* base = engine::Reflection::Find(baseName);
    EXPECT_NE(base, nullptr);
    if (base == nullptr)
        return 0;
    std::size_t classes = 0;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (type == base || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract || !type->IsA(*base) ||
            !type->CanCreate())
            continue;
        for (const auto& text : MalformedTexts()) {
            const engine::Value made = type->Create();
            const auto object = made.AsObject<Base>();
            EXPECT_NE(object, nullptr) << type->fullName;
            if (object == nullptr)
                continue;
            engine::LogCapture log;
            try {
                load(*object, text);
            } catch (const std::exception&) {
            }
        }
        ++classes;
    }
    return classes;
}

// Every table class takes every malformed text: it may log and it may throw to the collection,
// which logs it, but it never crashes.
TEST_F(MalformedTextsTest, NoTableCrashesOnAMalformedText) {
    const std::size_t tables = FeedEveryClassOf<Zarn::TextCfgData>(
        "Zarn::TextCfgData", [](Zarn::TextCfgData& table, const auto& text) { table.LoadConfig(text); });
    EXPECT_GE(tables, 40u);
}

// Every profile fed by a reply text takes every malformed text without crashing.
TEST_F(MalformedTextsTest, NoProfileCrashesOnAMalformedText) {
    const std::size_t profiles = FeedEveryClassOf<Zarn::JsonProfile>(
        "Zarn::JsonProfile", [](Zarn::JsonProfile& profile, const auto& text) { profile.LoadProfile(text); });
    EXPECT_GE(profiles, 20u);
}

} // namespace
