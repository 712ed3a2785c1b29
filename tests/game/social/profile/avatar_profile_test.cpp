/*
 * Runs the avatar rules against a small table and a fixed server clock. The server's list of owned
 * avatars is imported into the user profile as text, and the avatar profile is then fetched and
 * asked who owns what, until when, and what is new. Entries are either a bare id or an id with an
 * expiry in seconds. The result also depends on the account's age, on the worn avatar and on the
 * list last seen on this device, which tests set before asking.
 */
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/social/profile/avatar_cfg_data.h"
#include "game/social/profile/avatar_profile.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

constexpr std::int64_t kNow = 1699876800; // the fixture's server clock

// One avatar of each kind the rules tell apart, and rows the table must refuse.
constexpr const char* kTable = R"({
  "ID": "id|type|ord|price|requireVip|isTimeLimited|tag",
  "1": "1|Free|||0|0|",
  "20": "20|Recommend|2|gold:3000|0|0|",
  "21": "21|Recommend||gold:5000|0|0|",
  "51": "51|Advanced|1|diamond:120|1|0|",
  "105": "105|SeasonManual|1||0|0|S5",
  "202": "202|Activity|1||0|1|ChampionsAvatarGain",
  "203": "203|Activity|2||0|1|ChampionsAvatarGain",
  "bad1": "7|Golden|1||0|0|",
  "bad2": "8|Free|first||0|0|",
  "bad3": "9|Free|1"
})";

class AvatarProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("avatarData", kTable);
    }
    // The text goes into the user profile first, and the avatar profile is fetched after it, so it
    // answers from the new text.
    static std::shared_ptr<AvatarProfile> Owned(const std::string& text) {
        UserProfile::Inst().ImportKey("OwnAvatar", engine::Value(text));
        return ProfileMgr::Get<AvatarProfile>();
    }
    // The key F160 marks an account made since that version; an empty object stands for an older
    // one.
    static void CreatedSince160(bool since) {
        ProfileMgr::Get<GameEtcProfile>()->LoadProfile(since ? R"({"F160":1})" : "{}");
    }
    // Gives the absolute time in seconds that an entry carries after its colon. A negative
    // argument gives an expiry already past.
    static std::string Expiry(std::int64_t fromNow) { return std::to_string(kNow + fromNow); }
};

TEST_F(AvatarProfileTest, TheTableKeepsItsGoodRowsAndSkipsTheBrokenOnes) {
    const auto table = CfgDataCollection::Get<AvatarCfgData>();
    // Seven rows remain: the header is no avatar, "Golden" is no known type, "first" is no number
    // and the last row stops short of its fields. Rows are looked up by their id column, so the
    // broken ones would be 7, 8 and 9.
    EXPECT_EQ(table->GetAllAvatarInfo().size(), 7u);
    for (const char* skipped : {"7", "8", "9", "ID"})
        EXPECT_EQ(table->GetAvatarInfo(skipped), nullptr) << skipped;
    // An empty order column is allowed and becomes kNoOrder, unlike the text "first", which costs
    // the row.
    EXPECT_EQ(table->GetAvatarInfo("21")->ord, AvatarInfo::kNoOrder);
    EXPECT_EQ(table->GetPrice("20"), ResCost("gold", 3000));
    // A blank price and an unknown id both give the default cost, so the caller gets no error for
    // either.
    EXPECT_EQ(table->GetPrice("1"), ResCost());
    EXPECT_EQ(table->GetPrice("404"), ResCost());
    EXPECT_TRUE(table->IsRequireVip("51"));
    EXPECT_TRUE(table->GetAvatarInfo("202")->isTimeLimited);
    const auto activity = table->GetAllAvatarInfo(AvatarType::Activity);
    ASSERT_EQ(activity.size(), 2u);
    EXPECT_EQ(activity[0]->id, "202");
}

TEST_F(AvatarProfileTest, OwnershipFollowsTheListTheClockAndTheAccountsAge) {
    CreatedSince160(true);
    const auto avatars = Owned(R"(["51","202:)" + Expiry(60) + R"(","203:)" + Expiry(-1) + R"(","404"])");
    struct Case {
        const char* id;
        bool owned;
    };
    const Case cases[] = {
        {"1", true},                    // free
        {"51", true},                   // bought for good
        {"202", true},                  // still running
        {"203", false},                 // ran out a second ago
        {"20", false},                  // sold, not bought, and the account is new
        {"105", false}, {"404", false}, // listed, but not in the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(avatars->IsOwn(c.id), c.owned) << c.id;
    EXPECT_DOUBLE_EQ(avatars->GetRemainSeconds("202"), 60.0);
    EXPECT_LT(avatars->GetRemainSeconds("203"), 0.0);
    EXPECT_DOUBLE_EQ(avatars->GetRemainSeconds("51"), 0.0);
    EXPECT_EQ(avatars->GetTimeLimitAvatarCnt(), 1);
    // Lasting entries come first in the order of the text, then the timed one still running. 203
    // has expired and is gone, while 404 stays listed although the table does not know it and
    // IsOwn denies it.
    EXPECT_EQ(avatars->GetAvatarList(), (std::vector<std::string>{"51", "404", "202"}));

    // The profile fetched earlier gives the new answer without another import of the list.
    CreatedSince160(false);
    EXPECT_TRUE(avatars->IsOwn("20")) << "an account from before version 160 keeps avatars 8 to 45";
}

TEST_F(AvatarProfileTest, ATextThatIsNoListOrBreaksHalfwayKeepsWhatWasRead) {
    EXPECT_TRUE(Owned(R"({"51":1})")->GetAvatarList().empty());
    EXPECT_EQ(UserProfile::Inst().OwnAvatar(), R"({"51":1})") << "the user profile keeps the server's text";
    // "soon" is no expiry time, so reading stops there: 51 before it is kept and 20 after it is
    // lost.
    const auto avatars = Owned(R"(["51","202:soon","20"])");
    EXPECT_EQ(avatars->GetAvatarList(), std::vector<std::string>{"51"});
}

TEST_F(AvatarProfileTest, EarnedAvatarsAreNewUntilTheTabHasSeenThem) {
    UserProfile::Inst().SetUserAvatar("203");
    const std::string server = R"(["1","20","105","202:)" + Expiry(60) + R"(","203:)" + Expiry(60) + R"("])";
    Owned(server);
    const auto local = ProfileMgr::LocalUserProfile();
    // Nothing seen yet: the running earned avatars count, the worn one and bought ones do not.
    local->SetOwnAvatar("");
    auto fresh = ProfileMgr::Get<AvatarProfile>()->GetNewAvatarCnt();
    // 105 and 202 count. 1 is free, 20 is a sold one and 203 is being worn.
    EXPECT_EQ(fresh.count, 2);
    EXPECT_EQ(fresh.firstAvatar, "105");
    EXPECT_TRUE(fresh.isChange);

    // The seen list now equals the server's, so nothing is new.
    local->SetOwnAvatar(server);
    fresh = ProfileMgr::Get<AvatarProfile>()->GetNewAvatarCnt();
    EXPECT_EQ(fresh.count, 0);
    EXPECT_FALSE(fresh.isChange);

    // 202 was seen with an expiry now past, and came back: new again. 105 was seen.
    local->SetOwnAvatar(R"(["105","202:)" + Expiry(-10) + R"("])");
    fresh = ProfileMgr::Get<AvatarProfile>()->GetNewAvatarCnt();
    EXPECT_EQ(fresh.count, 1);
    EXPECT_EQ(fresh.firstAvatar, "202");
}

TEST_F(AvatarProfileTest, PollingRunsWhileATimeLimitedAvatarRuns) {
    // True means that no timed avatar is left to wait for, and false that one is still running.
    EXPECT_TRUE(Owned(R"(["51"])")->TryRefreshAvatar());
    const auto avatars = Owned(R"(["202:)" + Expiry(30) + R"("])");
    EXPECT_FALSE(avatars->TryRefreshAvatar());
    // The clock takes milliseconds while expiries are in seconds. 31 s is one past the expiry, and
    // the same profile then drops 202 without a new list.
    timeManager->ResetServerTime((kNow + 31) * 1000);
    EXPECT_EQ(avatars->GetTimeLimitAvatarCnt(), 0);
    EXPECT_FALSE(avatars->IsOwn("202"));
}

} // namespace
} // namespace Zarn
