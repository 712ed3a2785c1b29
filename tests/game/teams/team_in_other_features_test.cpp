#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group_utils.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/store/res_helper.h"
#include "game/teams/team_profile.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// What the player's team lends to the messages and invitations he sends and to the prices he pays.
class TeamInOtherFeaturesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        UserProfile::Inst().SetTeamId(0); // the team of an earlier player is not his
        WriteConfig("expData", R"({"1": 0})");
        WriteConfig("seasonManualMisc", R"({"season":[]})");
    }
    static void Join() {
        UserProfile::Inst().SetTeamId(5012);
        ProfileMgr::Get<TeamProfile>()->LoadTeam(engine::Json::Parse(
            R"({"id": 5012, "TeamName": "Owls", "TeamAvatar": "37", "Money": 650, "TeamMembers": [{"id": 7, "T": 20}]})"));
    }
};

TEST_F(TeamInOtherFeaturesTest, ChatAndInvitationsCarryTheTeamOnlyWhileThePlayerIsInOne) {
    const engine::ValueDict lone = MessageUtils::GetChatMsg("hi");
    EXPECT_EQ(lone.Find("_tn"), nullptr);
    EXPECT_EQ(lone.Find("_tt"), nullptr);
    EXPECT_EQ(Realtime::GroupUtils::GetInvitationInfo("come").Find("65"), nullptr);
    EXPECT_EQ(ResHelper::GetResAmount("moneyT"), 0);

    Join();
    const engine::ValueDict body = MessageUtils::GetChatMsg("hi");
    EXPECT_EQ(body.Find("_tn")->ToString(), "Owls");
    EXPECT_EQ(body.Find("_ta")->ToString(), "37");
    EXPECT_EQ(body.Find("_tid")->ToInt32(), 5012);
    EXPECT_EQ(body.Find("_tt")->ToInt32(), 20);
    const engine::ValueDict invitation = Realtime::GroupUtils::GetInvitationInfo("come");
    EXPECT_EQ(invitation.Find("69")->ToInt32(), 5012);
    EXPECT_EQ(invitation.Find("180")->ToString(), "37");
    EXPECT_EQ(invitation.Find("181")->ToString(), "Owls");
    EXPECT_EQ(invitation.Find("65")->ToInt32(), 20);
    EXPECT_EQ(ResHelper::GetResAmount("moneyT"), 650);
}

} // namespace
} // namespace Zarn
