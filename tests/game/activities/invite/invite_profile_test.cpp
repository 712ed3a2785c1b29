/*
 * Feeds invite tables and server replies as JSON text and checks what the table parser, the
 * player's profile and the invite code make of them. SetUp signs in one player and writes the
 * three tables that the expected levels, ranks and goals rest on. Replies go through the normal
 * result processing and are read back from the profile manager, so a second reply in a test lands
 * on the state the first one left. Goal states combine three sources: targets from the table,
 * counts from the invited players, and received marks from bit masks.
 */
#include "engine/base/log.h"
#include "game/activities/invite/invite_cfg_data.h"
#include "game/activities/invite/invite_code.h"
#include "game/activities/invite/invite_profile.h"
#include "game/core/data/tag_utils.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Zarn {
namespace {

// Two invite goals and a league goal of each kind; levels from the experience curve, ranks from
// the medal table.
constexpr const char* kTable = R"({
  "bindRewards": "diamond:100,gold:5000,gold:0",
  "num": 2, "level": 15, "day": 7,
  "inviteTasks": {"1": "diamond:50", "3": "gold:100"},
  "leagueTasks": {"Level_3": "gold:10", "Plane_5": "gold:20", "3_2": "gold:30", "Rank_9_extra": "gold:40"},
  "channel": "*"
})";

class InviteProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The code test must get this same id back after unscrambling.
        SignIn(42);
        WriteConfig("invite", kTable);
        // The key is the level and the value the experience it starts at, so 120 experience is
        // level 2 and 300 is level 3.
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
        // A rank is reached at exactly its minMedal: 100 medals is rank 2, 950 is rank 9.
        WriteConfig("rankEtcData", R"({"1": {"minMedal": 0}, "2": {"minMedal": 100}, "9": {"minMedal": 900}})");
    }
    // Takes the inside of the reply object without its braces. The profile it returns is the one
    // held by ProfileMgr, so fields that a reply does not touch keep the values of earlier calls
    // in the same test.
    static std::shared_ptr<InviteProfile> Apply(const std::string& members) {
        RPCResultProcesser::Process(nullptr, JsonRPCResult("{" + members + "}"));
        return ProfileMgr::Get<InviteProfile>();
    }
    // SMT is written as a string on purpose: the reader is expected to turn it into the number 1.
    static std::string Player(int id, int exp, int medal, int planes) {
        return R"({"id":)" + std::to_string(id) + R"(,"UserAlias":"P)" + std::to_string(id) + R"(","Exp":)" +
               std::to_string(exp) + R"(,"Medal":)" + std::to_string(medal) + R"(,"PlaneCnt":)" +
               std::to_string(planes) + R"(,"Vip":0,"SMT":"1"})";
    }
};

TEST_F(InviteProfileTest, TheTableReadsBothGoalListsInFileOrderWithTheirKindsByNameOrNumber) {
    const auto table = CfgDataCollection::GetInviteCfgData();
    ASSERT_EQ(table->BindRewards.size(), 2u); // the empty gold is dropped
    EXPECT_EQ(table->Num, 2);
    ASSERT_EQ(table->InviteTaskList.size(), 2u);
    // Index 1 is the key "3": the key of an invite goal is its target number of players, and Data
    // stays 0.
    EXPECT_EQ(table->InviteTaskList[1].TargetAmount, 3);
    EXPECT_EQ(table->InviteTaskList[1].Data, 0);
    ASSERT_EQ(table->LeagueTaskList.size(), 4u);
    EXPECT_EQ(table->LeagueTaskList[0].Type, InviteTaskType::Level);
    // A league key is the kind, an underscore and the value to reach, so "Level_3" gives Data 3.
    // The target is then one player who reaches it.
    EXPECT_EQ(table->LeagueTaskList[0].Data, 3);
    EXPECT_EQ(table->LeagueTaskList[0].TargetAmount, 1);
    // "3_2" names its kind by number: 3 reads as Rank, with rank 2 as its value.
    EXPECT_EQ(table->LeagueTaskList[2].Type, InviteTaskType::Rank);
    // From "Rank_9_extra" only the first two parts matter here; the trailing part does not stop
    // the 9 from being read.
    EXPECT_EQ(table->LeagueTaskList[3].Data, 9);
    // The first argument picks the invite list when true and the league list when false. The
    // league list ends at index 3, so 4 is one past the end and gives null, as a negative index
    // does.
    EXPECT_EQ(table->GetTask(false, 4), nullptr);
    EXPECT_EQ(table->GetTask(true, -1), nullptr);
}

TEST_F(InviteProfileTest, TheChannelListOpensTheLeagueForAllForNamedChannelsOrForNobody) {
    const struct {
        const char* channel;
        bool forA;
        bool forC;
    } cases[] = {{"*", true, true}, {"", false, false}, {"A,B", true, false}};
    for (const auto& c : cases) {
        // Replaces the table from SetUp on each pass, so the table has to be fetched after this
        // write.
        WriteConfig("invite",
                    R"({"inviteTasks": {}, "leagueTasks": {}, "channel": ")" + std::string(c.channel) + R"("})");
        const auto table = CfgDataCollection::GetInviteCfgData();
        EXPECT_EQ(table->IsOpenFor("A"), c.forA) << c.channel;
        EXPECT_EQ(table->IsOpenFor("C"), c.forC) << c.channel;
    }
}

TEST_F(InviteProfileTest, ABadGoalKeyIsLoggedAndTheGoalsBeforeItStay) {
    WriteConfig("invite", R"({"inviteTasks": {"2": "gold:1", "x": "gold:2"}, "leagueTasks": {}, "channel": "*"})");
    // The capture must exist before the table is fetched, as the bad key is reported while the
    // table is being read.
    engine::LogCapture log;
    const auto table = CfgDataCollection::GetInviteCfgData();
    EXPECT_EQ(table->InviteTaskList.size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "invite"));
}

TEST_F(InviteProfileTest, ARepliesMembersSetTheBindingTheMasksAndThePlayersByMedals) {
    // Receive is JSON text inside a JSON string, hence the escaped quotes; iRcv fills InviteRcv
    // and lRcv fills LeagueRcv. An Inviter of 0 means not bound.
    auto invite = Apply(R"("Invite":{"Inviter":0,"Receive":"{\"iRcv\":1,\"lRcv\":2}"})");
    EXPECT_FALSE(invite->IsBound);
    EXPECT_EQ(invite->InviteRcv, 1);
    EXPECT_EQ(invite->LeagueRcv, 2);

    // The masks hold 1 and 2 from the first reply. A Receive text that cannot be read must reset
    // them to 0, not leave the old marks standing.
    invite = Apply(R"("Invite":{"Inviter":7,"Receive":"broken"},"InviteData":{"InviterAvatar":"3","Players":[)" +
                   Player(1, 0, 50, 1) + "," + Player(2, 300, 950, 6) + "," + Player(3, 120, 100, 2) + "]}");
    EXPECT_TRUE(invite->IsBound);
    EXPECT_EQ(invite->InviterId, 7);
    EXPECT_EQ(invite->InviteRcv, 0);
    EXPECT_EQ(invite->LeagueRcv, 0);
    EXPECT_EQ(invite->InviterAvatar, "3");
    ASSERT_EQ(invite->InviteCnt, 3);
    // Sorted by medals, highest first: 950, 100, 50 gives the ids 2, 3, 1, whatever order the
    // reply used.
    EXPECT_EQ(invite->InvitePlayers[0].Id, 2);
    EXPECT_EQ(invite->InvitePlayers[0].Level, 3);
    EXPECT_EQ(invite->InvitePlayers[0].SMTicket, 1);
    EXPECT_EQ(invite->InvitePlayers[2].Id, 1);

    // A member the reply lacks leaves its fields; "InviteData" without players empties the list.
    invite = Apply(R"("InviteData":{"InviterAvatar":"4"})");
    EXPECT_EQ(invite->InviterId, 7);
    EXPECT_EQ(invite->InviteCnt, 0);
}

TEST_F(InviteProfileTest, GoalsCountEveryInvitedPlayerAndTheMasksMarkWhatWasReceived) {
    // Three players, beyond the two the tab lists: one at level 3 with six planes and rank 9.
    auto invite = Apply(R"("Invite":{"Inviter":0,"Receive":"{\"iRcv\":1,\"lRcv\":4}"},"InviteData":{"Players":[)" +
                        Player(1, 0, 50, 1) + "," + Player(2, 300, 950, 6) + "," + Player(3, 120, 100, 2) + "]}");
    // Bit n of a mask marks goal n as received: iRcv 1 is invite goal 0, and lRcv 4 is league goal
    // 2. League amounts count the players who meet the goal, so "3_2" gives 2, because the players
    // with 950 and 100 medals both have at least rank 2.
    const struct {
        bool isInvite;
        int index;
        RewardTaskState state;
        int amount;
    } cases[] = {
        {true, 0, RewardTaskState::Received, 3},    {true, 1, RewardTaskState::CanReceive, 3},
        {false, 0, RewardTaskState::CanReceive, 1}, {false, 1, RewardTaskState::CanReceive, 1},
        {false, 2, RewardTaskState::Received, 2},   {false, 3, RewardTaskState::CanReceive, 1},
    };
    for (const auto& c : cases) {
        // Starts at a value that no goal can report, so a call that leaves the amount unwritten
        // fails the check below.
        std::int32_t amount = -1;
        EXPECT_EQ(invite->GetTaskState(c.isInvite, c.index, amount), c.state) << c.isInvite << c.index;
        EXPECT_EQ(amount, c.amount) << c.isInvite << c.index;
    }
    // Counts only goals that can be received now: invite goal 1, and league goals 0, 1 and 3.
    // Without an argument both lists are added up.
    EXPECT_EQ(invite->GetRewardCount(true), 1);
    EXPECT_EQ(invite->GetRewardCount(false), 3);
    EXPECT_EQ(invite->GetRewardCount(), 4);
}

TEST_F(InviteProfileTest, TheCodeSpellsTheScrambledIdAndOnlyAnExactCodeReadsBack) {
    const auto invite = ProfileMgr::Get<InviteProfile>();
    const std::string code = invite->GetInviteCode();
    ASSERT_EQ(code.size(), 9u);
    // The code carries this scrambled id, so decoding gives the scrambled number and Unconfuse is
    // a separate step.
    const std::int32_t confused = InviteProfile::CalcConfusePlayerId(42);
    EXPECT_NE(confused, 42);
    EXPECT_EQ(InviteCode::Unconfuse(confused), 42);
    EXPECT_EQ(InviteProfile::DecodeInviteCode(code), confused);
    // Lower case and surrounding spaces are accepted, as from a code typed or pasted by hand.
    std::string lower = " " + code + " ";
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(InviteProfile::DecodeInviteCode(lower), confused);
    EXPECT_EQ(InviteProfile::DecodeInviteCode(code.substr(1)), std::nullopt);
    // The length is nine again here, so the refusal cannot come from the length check alone.
    EXPECT_EQ(InviteProfile::DecodeInviteCode(code.substr(1) + "I"), std::nullopt);
    // Another substitute of the same digit is a mistyped code, not another player's.
    std::string swapped = code;
    // A digit can be written with several characters: DigitOf finds the digit for a character, and
    // EncodeArray lists the characters for a digit.
    const char digit = TagUtils::DigitOf(swapped[0]);
    const std::string_view substitutes = TagUtils::EncodeArray[static_cast<std::size_t>(digit - '0')];
    // Takes the next substitute and wraps from the last to the first, so the digit stays the same
    // while the character changes. This needs at least two substitutes for the digit.
    swapped[0] = substitutes[(substitutes.find(swapped[0]) + 1) % substitutes.size()];
    EXPECT_EQ(InviteProfile::DecodeInviteCode(swapped), std::nullopt);
}

} // namespace
} // namespace Zarn
