/*
 * Tests the two halves of the profile framework: a JSON profile that parses only when its text
 * differs from the one it kept, and a manager that hands out one shared instance per type. Small
 * profiles that count or fail their loads make the skipped parses visible. Unloading drops the
 * manager's instance, and the next Get builds a new one with constructor defaults.
 */
#include "game/data/profiles/json_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Zarn {
namespace {

/// Records every text it is asked to parse.
class CountingProfile : public JsonProfile, public IProfile {
public:
    std::vector<std::optional<std::string>> loads;

protected:
    void Load(const std::optional<std::string>& jsonContent) override { loads.push_back(jsonContent); }
};

TEST(JsonProfileTest, ParsesOnlyATextThatChanged) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* name;
        std::vector<Text> texts;
        bool dirtyBeforeLast;
        std::size_t loads;
    };
    // Texts are compared as written, so a change of case alone causes a parse. Null is never
    // treated as unchanged: three nulls in a row give three loads.
    const Case cases[] = {
        {"same text twice", {"{\"a\":1}", "{\"a\":1}"}, false, 1},
        {"changed text", {"{\"a\":1}", "{\"a\":2}"}, false, 2},
        {"case counts", {"{\"A\":1}", "{\"a\":1}"}, false, 2},
        {"same text after SetDirty", {"{\"a\":1}", "{\"a\":1}"}, true, 2},
        {"null never counts as kept", {std::nullopt, std::nullopt, std::nullopt}, false, 3},
        {"null after a text", {"{}", std::nullopt}, false, 2},
    };
    for (const Case& c : cases) {
        CountingProfile profile;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            // Only the last text is preceded by SetDirty, so the extra load can come only from the
            // dirty mark and not from a change of text.
            if (c.dirtyBeforeLast && i + 1 == c.texts.size())
                profile.SetDirty();
            profile.LoadProfile(c.texts[i]);
        }
        EXPECT_EQ(profile.loads.size(), c.loads) << c.name;
    }
}

/// Fails every load, as a malformed text does in a real profile.
class FailingProfile : public JsonProfile, public IProfile {
public:
    int attempts = 0;

protected:
    void Load(const std::optional<std::string>&) override {
        ++attempts;
        throw std::runtime_error("bad text");
    }
};

TEST(JsonProfileTest, AFailedTextIsKeptAndNotRetried) {
    FailingProfile profile;
    EXPECT_THROW(profile.LoadProfile("x"), std::runtime_error);
    // The text is kept even though its load threw, so the same text is now skipped without an
    // exception. Only a different text or SetDirty would lead to another attempt.
    profile.LoadProfile("x");
    EXPECT_EQ(profile.attempts, 1);
    EXPECT_EQ(profile.JsonContent(), "x");
}

TEST(ProfileMgrTest, OneSharedProfilePerTypeUntilTheLoginDropsThem) {
    ProfileMgr::UnloadAll();
    EXPECT_FALSE(ProfileMgr::Exist<CountingProfile>());
    ProfileMgr::Unload<CountingProfile>(); // absent: nothing happens

    const auto first = ProfileMgr::Get<CountingProfile>();
    EXPECT_TRUE(ProfileMgr::Exist<CountingProfile>());
    EXPECT_EQ(ProfileMgr::Get<CountingProfile>(), first);
    first->LoadProfile("{}");

    // The change moves reputation away from its default of 100, so reading 100 after the drop
    // shows that a new profile was built.
    ProfileMgr::ReputationProfile()->AddReputationValue(-50);
    ProfileMgr::UnloadAll();
    const auto fresh = ProfileMgr::Get<CountingProfile>();
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->loads.empty());
    EXPECT_EQ(first->loads.size(), 1u) << "a caller's copy stays valid after the drop";
    EXPECT_EQ(ProfileMgr::ReputationProfile()->ReputationValue(), 100) << "constructor defaults again";

    ProfileMgr::Unload<CountingProfile>();
    EXPECT_FALSE(ProfileMgr::Exist<CountingProfile>());
}

} // namespace
} // namespace Zarn
