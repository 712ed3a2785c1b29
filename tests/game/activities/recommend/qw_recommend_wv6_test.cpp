/*
 * Checks the recommendation event from its channel gate to the invitation link. The table gives
 * targets and rewards, while the player's record gives progress, claims and recommended players;
 * the claimable counts come from comparing the two. Tests load records as JSON text into the
 * signed-in player's own profile, and each load replaces the lists of the one before.
 */
#include "game/activities/invite/invite_code.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"
#include "game/core/data/tag_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// The k tasks are measured against the number of recommended players, the t tasks against the
// progress stored under their key in the record.
constexpr const char* kTable = R"({
  "RecommendTask": {"k1": {"amt": 1, "rwd": "gold:1"}, "k2": {"amt": 3, "rwd": "gold:2"}, "k3": {"amt": 5, "rwd": "gold:3"}},
  "DiamondCost": 100, "ChannelId": "*",
  "WV6Task": {"t1": {"amt": 1, "tt": 1, "rwd": "diamond:1,gold:5"}, "t2": {"amt": 10, "tt": 2, "rwd": "gold:4"}}
})";

class QWRecommendWV6Test : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("qWRecommendWV6", kTable);
    }
};

TEST_F(QWRecommendWV6Test, TheChannelMustBeOpenedByBothTheServerAndTheTable) {
    // Both lists must admit the channel, and a missing server value closes it just as an empty one
    // does. Case is ignored, and the "LOCAL_DESKTOP_BETA" row shows that a channel name found
    // inside a longer entry is enough.
    const struct {
        std::optional<std::string> server;
        const char* table;
        const char* channel;
        bool open;
    } cases[] = {
        {"*", "*", "Local_Desktop", true},
        {std::string(), "*", "Local_Desktop", false},
        {std::nullopt, "*", "Local_Desktop", false},
        {"*", "", "Local_Desktop", false},
        {"*", "local_desktop,gp", "Local_Desktop", true},
        {"gp,ios", "*", "Local_Desktop", false},
        {"*", "LOCAL_DESKTOP_BETA", "local_desktop", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QWRecommendWV6CfgData::ChannelBeOpen(c.server, c.table, c.channel), c.open)
            << c.table << " " << c.channel;
}

TEST_F(QWRecommendWV6Test, TheTasksReadTheirProgressAndClaimsFromTheRecord) {
    const auto table = CfgDataCollection::Get<QWRecommendWV6CfgData>();
    ASSERT_EQ(table->GetAllWV6Task().size(), 2u);
    EXPECT_EQ(table->GetAllWV6Task()[0].RewardList.size(), 2u);
    const auto record = QWRecommendWV6Profile::Own();
    // Progress may be a number or a string, and -1 marks the task as claimed.
    record->LoadProfile(R"({"recommendPlayers":[4,5,6],"task":{"t1":"-1","t2":12},"recommendTaskRcv":{"k1":1}})");
    EXPECT_TRUE(record->HasReceivedWV6Rwd("t1"));
    // A claimed task has no count left in the record, so it reports the target passed in, here 1
    // and not -1.
    EXPECT_EQ(record->GetWV6TaskAmt("t1", 1), 1);
    // Progress beyond the target is not cut down: 12 of 10 stays 12.
    EXPECT_EQ(record->GetWV6TaskAmt("t2", 10), 12);
    // t1 is claimed, and t2 with 12 of 10 is claimable, which leaves one.
    EXPECT_EQ(record->GetWV6CanReceiveCnt(), 1);
    // Three recommended players: k1 claimed, k2 claimable, k3 not yet.
    EXPECT_TRUE(record->HasReceivedKQ3Rwd("k1"));
    EXPECT_EQ(record->GetKQ3CanReceiveCnt(), 1);
    EXPECT_TRUE(record->HasReceiveFirstRwd());
    // A record that is no object leaves every list empty.
    record->LoadProfile(std::string("[1,2]"));
    EXPECT_TRUE(record->RecommendPlayers.empty());
}

TEST_F(QWRecommendWV6Test, AClaimedTaskOfTheOtherGameStaysClaimedWithoutRecommendedPlayers) {
    const auto record = QWRecommendWV6Profile::Own();
    record->LoadProfile(R"({"recommendPlayers":[],"task":{"t1":-1}})");
    EXPECT_TRUE(record->HasReceivedWV6Rwd("t1"));
    EXPECT_EQ(record->GetWV6TaskAmt("t1", 1), 1);
    // t1 is claimed and t2 has no entry in the record, so nothing is left to claim.
    EXPECT_EQ(record->GetWV6CanReceiveCnt(), 0);
    // This game's tasks and the first-reward flag still need a recommended player.
    EXPECT_FALSE(record->HasReceiveFirstRwd());
}

TEST_F(QWRecommendWV6Test, TheInvitationLinkCarriesTheScrambledCodeAndTheEncodedName) {
    // The space and the ampersand are there for the encoding: a raw ampersand would end the
    // inviter parameter early.
    UserProfile::Inst().SetUserAlias("Ace & Co");
    // Only the site part of this address is kept; the index folder and page give way to the
    // invitation page.
    UserProfile::Inst().SetWV6Url("https://other.example/index/index.html");
    const std::string code = QWRecommendWV6Profile::GetInviteCode();
    // Two characters for the "V2" prefix and nine for the scrambled id.
    ASSERT_EQ(code.size(), 11u);
    EXPECT_EQ(code.substr(0, 2), "V2");
    // The same scramble as the pilot invitation, which the server undoes.
    EXPECT_EQ(InviteCode::Unconfuse(QWRecommendWV6Profile::CalcConfusePlayerId(7)), 7);
    // The part after the prefix must differ from the plain id encoded at the same width, or the id
    // would be readable from the link.
    EXPECT_NE(code.substr(2), TagUtils::Encode(7, 9));
    const std::string url = QWRecommendWV6Profile::GetInvitationUrl();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(url.rfind("https://other.example/invitationpage/invitationpage.html?code=" + code + "&platform=", 0), 0u)
        << url;
    EXPECT_NE(url.find("&inviter=Ace%20%26%20Co&shareType=QWRecommendWV6"), std::string::npos) << url;
    // Covers the whole link, including the platform value, which the checks above leave open.
    EXPECT_EQ(url.find(' '), std::string::npos);
}

} // namespace
} // namespace Zarn
