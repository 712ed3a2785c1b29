/*
 * Feeds server data to the team profile in two ways and checks the fields, lists and rights that
 * come out. Whole replies go through RPCResultProcesser::Process and are read back from the
 * profile that ProfileMgr shares, while bare records go straight to LoadTeam on an instance made
 * for one test. The fixture signs in player 7 with team id 0, so tests on the shared profile first
 * send the reply that puts him into team 5012. That reply also fills the shared chest profile,
 * which is why some tests look at both. Gifts and bars are judged against the fixture's clock.
 */
#include "game/teams/team_profile.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_leaderboard.h"
#include "game/teams/team_title_helper.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

constexpr double kNow = 1699876800.0; // the fixture's server clock, a Monday noon
constexpr std::int32_t kMe = 7;
constexpr std::int32_t kTeam = 5012;

// A reply as the server sends it after a change in the player's own team: the player's own keys
// and the team record beside them, its texts inside texts.
const char* const kOwnTeamReply = R"({"code": 0, "_sn": 41, "TeamId": 5012, "Team": {
    "id": 5012, "TeamName": "<b>Owls</b> 'quoted'", "TeamAvatar": "37", "TeamType": "1", "TeamPoint": 1200,
    "TeamRequire": "300", "TeamCount": 30, "TeamMemberCount": 3, "TeamDesc": "We fly at dawn; DROP TABLE x;",
    "BlackList": "{\"44\": 1699966800, \"45\": 1699875800}",
    "PendingList": "{\"61\": {\"name\": \"Kit\", \"time\": \"1699870000\", \"medal\": \"250\", \"avatar\": \"3\", \"SMT\": 1}, \"62\": 5}",
    "TeamMembers": [
        {"id": "7", "UserAlias": "Me", "T": 2, "Exp": "120", "R": "2",
         "TeamEtc": "{\"jt\": 1699000000, \"rjt\": 1698000000}",
         "MedalRecord": "{\"cur\": {\"T\": 340, \"startAt\": \"2023-11-01 00:00:00\"}}",
         "DN": "{\"dt\": 1699870000, \"dn\": 2, \"tdn\": 9}"},
        {"id": 8, "UserAlias": "Boss", "T": 30, "Vip": 1699999999, "SMT": 1,
         "DR": "{\"rt\": 1699870000, \"pcode\": \"A03\", \"rn\": 1, \"lt\": 5, \"tmid\": 5012}"},
        {"id": 9, "UserAlias": "Diplomat", "T": 15,
         "DR": "{\"rt\": 1699860000, \"pcode\": \"B01\", \"rn\": 0, \"lt\": 5, \"tmid\": 4001}"},
        {"id": 10, "UserAlias": "Fresh",
         "DR": "{\"rt\": 1699860000, \"pcode\": \"C01\", \"rn\": 5, \"lt\": 5, \"tmid\": 5012}"},
        "not a member", {"UserAlias": "no id"}],
    "SeasonRank": "4", "Status": "1", "ConvId": 200017, "Money": 650,
    "Territory": {"TC": 2, "TTS": 900, "TFS": 300, "TR": 5}, "EliteId": 11,
    "PvpBonus": "{\"dateFlag\": \"1113\", \"tag2\": 2, \"bId2\": 6, \"bonus2\": \"81:3\", \"players\": {\"7\": \"12\", \"8\": 30}}",
    "TSRwd": "{\"id\": 3, \"tm\": 1699000500, \"rk\": 2}"}})";

class TeamProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(kMe);
        UserProfile::Inst().SetTeamId(0); // the team of an earlier player is not his
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
    }
    // The text must hold a JSON object, because the result of AsDict is dereferenced without a
    // check.
    static JsonRPCResult Reply(const std::string& json) { return JsonRPCResult(*engine::Json::Parse(json).AsDict()); }
    static std::shared_ptr<TeamProfile> Mine() { return ProfileMgr::Get<TeamProfile>(); }
    // Hands the record to LoadTeam directly, with no reply and so no outer "TeamId" around it. The
    // instance is the caller's own, so a test can load several records into it in turn.
    static std::shared_ptr<TeamProfile> Team(const std::string& record) {
        auto team = std::make_shared<TeamProfile>();
        team->LoadTeam(engine::Json::Parse(record));
        return team;
    }
    /// Counts "TeamProfileUpdate" while it lives.
    struct UpdateCounter {
        // The callback is ready here because member initialisers run before the constructor's
        // body. The destructor passes the same member to RemoveListener, so no later event calls
        // into a dead counter.
        UpdateCounter() { Messenger<>::AddListener(TeamProfile::kTeamProfileUpdate, callback); }
        ~UpdateCounter() { Messenger<>::RemoveListener(TeamProfile::kTeamProfileUpdate, callback); }
        int count = 0;
        // Captures this, so a counter has to stay where it was built: a copy's callback would
        // still raise the first one's count.
        Messenger<>::Callback callback = [this] { ++count; };
    };
};

TEST_F(TeamProfileTest, AReplyLoadsTheOwnTeamWithItsMembersListsAndTexts) {
    UpdateCounter updates;
    RPCResultProcesser::Process(nullptr, Reply(kOwnTeamReply));
    EXPECT_EQ(updates.count, 1);
    const auto team = Mine();
    EXPECT_EQ(team->TeamId(), kTeam);
    EXPECT_EQ(team->SN, 41);
    EXPECT_EQ(team->TeamName, "<b>Owls</b> 'quoted'") << "names are data, kept as written";
    EXPECT_EQ(team->TeamDesc, "We fly at dawn; DROP TABLE x;");
    // This value and the next three arrive as texts ("1", "300", "1", "4") and have to read like
    // the plain numbers after them.
    EXPECT_EQ(team->TeamType, 1);
    EXPECT_EQ(team->TeamRequire, 300);
    EXPECT_EQ(team->Status, 1);
    EXPECT_EQ(team->SeasonRank, 4);
    EXPECT_EQ(team->ConvId, 200017);
    EXPECT_EQ(team->Money, 650);
    EXPECT_EQ(team->TerritoryScore, 900);
    EXPECT_EQ(team->TerritoryRank, 5);
    EXPECT_EQ(team->ToString(), "TeamId : 5012 , TeamName : <b>Owls</b> 'quoted', TeamMembers : 4");

    EXPECT_EQ(team->TeamMemberCount(), 4) << "the entries that are no member with an id are skipped";
    // Player 7's T of 2 is an old title and becomes 20, while 30 and 15 are kept. Player 10 has no
    // T and 99 is no member; both read 0, so a 0 alone does not tell them apart.
    const std::vector<std::pair<std::int32_t, std::int32_t>> titles = {{7, 20}, {8, 30}, {9, 15}, {10, 0}, {99, 0}};
    for (const auto& [player, title] : titles)
        EXPECT_EQ(team->GetTeamTitle(player), title) << player;
    EXPECT_EQ(team->Myself.UserAlias, "Me");
    // MedalRecord is a JSON text inside the member. The 340 is the T of its "cur" object, not the
    // member's own T, which is the title.
    EXPECT_EQ(team->Myself.VSPoint, 340);
    EXPECT_EQ(team->Myself.Level, 2);
    EXPECT_EQ(team->GetJoinTime(kMe), 1699000000);
    EXPECT_EQ(team->GetRealyJoinTime(kMe), 1698000000);
    EXPECT_EQ(team->GetJoinTime(99), 0);
    EXPECT_TRUE(team->HasSeasonReward(kMe));
    EXPECT_EQ(team->GetTeamMember(kMe)->DonationProfile.TotalDonationNum, 9);
    EXPECT_TRUE(team->GetTeamMember(8)->IsVip());
    EXPECT_TRUE(team->GetTeamMember(8)->HasSeasonManualPrivilege);

    EXPECT_TRUE(team->InPendingList(61));
    EXPECT_EQ(team->PendingListCnt(), 1) << "a pending entry that is no object is skipped";
    EXPECT_EQ(team->PendingList.at(61).medal, 250);
    EXPECT_TRUE(team->PendingList.at(61).hasSMPrivilege);
    // The values are end times: 44's lies 90000 s after the clock, 45's passed 1000 s before it.
    EXPECT_TRUE(team->IsInBlackList(44));
    EXPECT_FALSE(team->IsInBlackList(45)) << "a bar that ran out no longer holds";

    // Only the open request posted in this team becomes a chat row: not the full one, not the one
    // from the member's former team.
    ASSERT_EQ(team->DonationMessages.size(), 1u);
    // Player 8's DR has rn 1 below lt 5 and tmid 5012. Player 9's has tmid 4001, and player 10's
    // rn equals its lt. front() relies on the ASSERT above to end the test when the list is empty.
    const engine::ValueDict& message = team->DonationMessages.front();
    EXPECT_EQ(message.Find("_sid")->ToInt32(), 8);
    EXPECT_EQ(message.Find("PlaneCode")->ToString(), "A03");
    // The request's rt counts seconds and the chat row milliseconds, hence 1699870000 times 1000.
    EXPECT_EQ(message.Find("ServerTimestamp")->ToInt64(), 1699870000000);
    EXPECT_TRUE(message.Find("_vip")->ToBool());
    EXPECT_EQ(message.Find("_type")->ToInt32(), 0);

    // The chest text "81:3" is split into id 81 and level 3. The rank 2 further down is rk from
    // TSRwd, not the team's SeasonRank of 4.
    const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
    EXPECT_EQ(bonus->BoxId(), 81);
    EXPECT_EQ(bonus->BoxLevel(), 3);
    EXPECT_EQ(bonus->GetTeamMemberKills(8), 30);
    EXPECT_EQ(bonus->territorySeasonRank, 2);
}

TEST_F(TeamProfileTest, ARecordWithoutChatOrBonusResetsThemAndTeamZeroKeepsTheRest) {
    RPCResultProcesser::Process(nullptr, Reply(kOwnTeamReply));
    RPCResultProcesser::Process(nullptr, Reply(R"({"TeamId": 5012, "Team": {"id": 5012, "TeamName": "Owls II"}})"));
    // A missing key is not treated alike everywhere: ConvId and the chest fall back to 0, but a
    // missing TeamMembers keeps the 4 loaded before.
    EXPECT_EQ(Mine()->ConvId, 0);
    EXPECT_EQ(Mine()->TeamMemberCount(), 4) << "members stay when the record does not list them";
    EXPECT_EQ(ProfileMgr::Get<TeamPvpBonusProfile>()->BoxId(), 0);
    EXPECT_TRUE(ProfileMgr::Get<TeamPvpBonusProfile>()->teamMemberKills.empty());

    // The player left: the id goes to 0, the rest stays, and the event still tells the pages.
    UpdateCounter updates;
    RPCResultProcesser::Process(nullptr, Reply(R"({"_sn": 52, "TeamId": 0, "Team": {"id": 0, "TeamName": "x"}})"));
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(Mine()->TeamId(), 0);
    // The record's name "x" is not taken over when the team id is 0, though the reply's _sn of 52
    // still is.
    EXPECT_EQ(Mine()->TeamName, "Owls II");
    EXPECT_EQ(Mine()->SN, 52);
    EXPECT_FALSE(Mine()->IsInTeam(kMe));

    RPCResultProcesser::Process(nullptr, Reply(R"({"TeamId": 0, "Code": 0})"));
    EXPECT_EQ(updates.count, 1) << "a reply without a team record loads nothing";
}

TEST_F(TeamProfileTest, AnotherTeamNeverReachesThePlayersChest) {
    RPCResultProcesser::Process(nullptr, Reply(kOwnTeamReply));
    UpdateCounter updates;
    // The reply's TeamId is the player's 5012, but the record inside has id 777. The record's own
    // id has to decide, or the 9:9 chest would replace his 81.
    RPCResultProcesser::Process(nullptr,
                                Reply(R"({"TeamId": 5012, "Team": {"id": 777, "PvpBonus": "{\"bonus2\": \"9:9\"}"}})"));
    EXPECT_EQ(updates.count, 0) << "a record of another team is no update of the player's";
    EXPECT_EQ(ProfileMgr::Get<TeamPvpBonusProfile>()->BoxId(), 81);
}

TEST_F(TeamProfileTest, MembersComeAsAnArrayOrAnObjectAndAnythingElseKeepsThem) {
    // In the object form the keys are the ids, so "8": 1 still yields a member. A bare value in an
    // array has no id and is skipped.
    const auto team =
        Team(R"({"id": 3, "TeamMemberCount": "17", "TeamMembers": {"7": {"UserAlias": "Me", "T": 3}, "8": 1}})");
    EXPECT_EQ(team->TeamMemberCount(), 2);
    EXPECT_EQ(team->GetTeamTitle(7), 30) << "old titles 1 to 3 are scaled to the ladder";
    EXPECT_TRUE(team->IsCommander());
    ASSERT_NE(team->GetTeamMember(8), nullptr) << "an entry that is no object is a member with only his id";
    EXPECT_EQ(team->GetTeamMember(8)->UserAlias, "");
    // A text is neither form of list, so both members stay. The empty array after it is a list and
    // does clear them.
    team->LoadTeam(engine::Json::Parse(R"({"id": 3, "TeamMembers": "nobody"})"));
    EXPECT_EQ(team->TeamMemberCount(), 2);
    team->LoadTeam(engine::Json::Parse(R"({"id": 3, "TeamMembers": []})"));
    EXPECT_FALSE(team->HasTeamMember());
    // The 17 comes from the first record and outlives two loads that do not mention it. It shows
    // only when no members are loaded.
    EXPECT_EQ(team->TeamMemberCount(), 17) << "an empty list falls back on the record's own count";
}

TEST_F(TeamProfileTest, GiftsAreKeptNewestFirstAndCountedWhileThePlayerMayTakeOne) {
    // Builds one gift as JSON text. The takers are an array inside a text, so "[7]" marks a gift
    // that player 7 has already taken.
    const auto gift = [](std::int32_t id, std::int32_t giver, std::int32_t left, std::int64_t time,
                         const char* takers) {
        return R"({"id": )" + std::to_string(id) + R"(, "TId": )" + std::to_string(giver) + R"(, "TA": "Ann", "V": 0,
            "Q": 5, "LC": )" +
               std::to_string(left) + R"(, "T": )" + std::to_string(time) + R"(, "RI": ")" + takers + "\"}";
    };
    const std::int64_t now = static_cast<std::int64_t>(kNow);
    // Gifts 1 and 2 can be taken. The other four each break one rule: 3 is the player's own, 4 has
    // LC 0, 5 names him in RI and 6 is 25 hours old.
    const auto team =
        Team(R"({"id": 3, "TeamGift": [)" + gift(1, 8, 3, now - 100, "[]") + "," + gift(2, 8, 3, now - 50, "[]") + "," +
             gift(3, kMe, 3, now - 10, "[]") + "," + gift(4, 8, 0, now - 20, "[]") + "," +
             gift(5, 8, 3, now - 30, "[7]") + "," + gift(6, 8, 3, now - 90000, "[]") + R"(, "not a gift"]})");
    std::vector<std::int32_t> order;
    for (const TeamGift& g : team->GetTeamGifts())
        order.push_back(g.id);
    // The order follows T, with ages of 10, 20, 30, 50, 100 and 90000 s. Gifts that cannot be
    // taken stay in the list; only the count leaves them out.
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 4, 5, 2, 1, 6}));
    EXPECT_EQ(team->GetCanReceiveTeamGiftCount(), 2)
        << "not his own, not one without shares, not one he took, not one that closed";
    team->LoadTeam(engine::Json::Parse(R"({"id": 3, "TeamGift": {}})"));
    EXPECT_EQ(team->GetCanReceiveTeamGiftCount(), 0);
}

TEST_F(TeamProfileTest, RightsFollowTheTitle) {
    const auto team = Team(R"({"id": 3, "TeamMembers": [{"id": 1, "T": 10}, {"id": 2, "T": 15}, {"id": 3, "T": 20},
        {"id": 4, "T": 20}, {"id": 5, "T": 30}]})");
    // Rights begin at title 20: 15 grants none, and 99, who is no member, is refused as well.
    const std::vector<std::pair<std::int32_t, bool>> officers = {
        {1, false}, {2, false}, {3, true}, {5, true}, {99, false}};
    for (const auto& [player, allowed] : officers) {
        EXPECT_EQ(team->CanEditTeam(player), allowed) << player;
        EXPECT_EQ(team->CanSendMail(player), allowed) << player;
        EXPECT_EQ(team->CanInvite(player), allowed) << player;
        EXPECT_EQ(team->CanKickout(player), allowed) << player;
    }
    EXPECT_EQ(team->GetTitleCount(20), 2);
    EXPECT_FALSE(team->IsCommander()) << "the player (7) is no member";

    EXPECT_EQ(TeamTitleHelper::GetPromoteTitle(10), 20);
    EXPECT_EQ(TeamTitleHelper::GetPromoteTitle(20), 30);
    EXPECT_EQ(TeamTitleHelper::GetDeomoteTitle(30), 20);
    EXPECT_EQ(TeamTitleHelper::GetDeomoteTitle(20), 10);
    // Turns a throw into its text. A call that returns gives "no error", so a missing throw shows
    // up as a mismatch. The type of step is deduced from a bare function name, which works only
    // while that name has one overload.
    const auto message = [](auto step, std::int32_t title) {
        try {
            step(title);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(TeamTitleHelper::GetPromoteTitle, 30), "指挥官不能晋升");
    EXPECT_EQ(message(TeamTitleHelper::GetPromoteTitle, 15), "指挥官不能晋升");
    EXPECT_EQ(message(TeamTitleHelper::GetPromoteTitle, 0), "职位错误");
    EXPECT_EQ(message(TeamTitleHelper::GetDeomoteTitle, 10), "队员不能降职");
    EXPECT_EQ(message(TeamTitleHelper::GetDeomoteTitle, 0), "职位错误");
}

TEST_F(TeamProfileTest, JoiningStopsAtTheFirstRuleThatFails) {
    // A reason of 0 means the player may join; otherwise it is the first rule that failed, in the
    // order status, type, room, bar, medals.
    struct Case {
        std::int32_t medal;
        std::int32_t reason;
        std::int32_t forbiddenDay;
    };
    // Player 7 is barred for 90000 s (one whole day) in most records.
    const std::string barred =
        R"("BlackList": "{\"7\": )" + std::to_string(static_cast<std::int64_t>(kNow) + 90000) + "}\"";
    const std::string lapsed =
        R"("BlackList": "{\"7\": )" + std::to_string(static_cast<std::int64_t>(kNow) - 1000) + "}\"";
    // The third record is both full and barred and answers 3 with 0 days, so room is checked
    // before the bar. A bar of 90000 s is 1.04 days, cut to 1. A count of 31 out of 30 is full
    // too, and 300 medals meet a requirement of 300 where 299 fail.
    const std::vector<std::pair<std::string, Case>> cases = {
        {R"({"id": 3, "Status": 0, "TeamCount": 30, "TeamMemberCount": 2})", {500, 1, 0}},
        {R"({"id": 3, "Status": 1, "TeamType": 2, "TeamCount": 30, "TeamMemberCount": 2})", {500, 2, 0}},
        {R"({"id": 3, "Status": 1, "TeamCount": 30, "TeamMemberCount": 30, )" + barred + "}", {500, 3, 0}},
        {R"({"id": 3, "Status": 1, "TeamCount": 30, "TeamMemberCount": 31})", {500, 3, 0}},
        {R"({"id": 3, "Status": 1, "TeamCount": 30, "TeamMemberCount": 2, )" + barred + "}", {500, 4, 1}},
        {R"({"id": 3, "Status": 1, "TeamCount": 30, "TeamMemberCount": 2, "TeamRequire": 300, )" + lapsed + "}",
         {299, 5, 0}},
        {R"({"id": 3, "Status": 1, "TeamType": 1, "TeamCount": 30, "TeamMemberCount": 2, "TeamRequire": 300})",
         {300, 0, 0}},
    };
    for (const auto& [record, c] : cases) {
        // Both start at -1, which no case expects, so CanJoin has to write them on success as well
        // as on refusal.
        std::int32_t reason = -1, days = -1;
        const bool allowed = Team(record)->CanJoin(kMe, c.medal, reason, days);
        EXPECT_EQ(allowed, c.reason == 0) << record;
        EXPECT_EQ(reason, c.reason) << record;
        EXPECT_EQ(days, c.forbiddenDay) << record;
    }
}

TEST_F(TeamProfileTest, ListedTeamsReadTheirNineValuesInOrder) {
    // The entry has no keys, only positions, so inserting or dropping a value shifts the meaning
    // of those after it.
    const auto list = engine::Json::Parse(R"([1200, 1, "37", 30, 5012, 18, "Owls", 300, 1])").AsList();
    TeamLeaderboard entry(*list);
    EXPECT_EQ(entry.TeamPoint, 1200);
    EXPECT_EQ(entry.TeamStatus, 1);
    EXPECT_EQ(entry.TeamAvatar, "37");
    EXPECT_EQ(entry.TeamCount, 30);
    EXPECT_EQ(entry.TeamId, 5012);
    EXPECT_EQ(entry.TeamMemberCount, 18);
    EXPECT_EQ(entry.TeamName, "Owls");
    EXPECT_EQ(entry.TeamRequire, 300);
    EXPECT_EQ(entry.TeamType, 1);
    // The profile on the right was given nothing but its id, so the tag has to follow from the id
    // alone.
    EXPECT_EQ(entry.TeamTag(), Team(R"({"id": 5012})")->TeamTag());

    entry.UpdateFrom(*engine::Json::Parse(R"([5, 0, "11", 10, 6, 1, "Larks", 0, 0])").AsList());
    EXPECT_EQ(entry.TeamName, "Larks");
    EXPECT_EQ(entry.TeamId, 6);
    EXPECT_EQ(entry.TeamRequire, 0);

    // Values are written while the list is read, so four values replace the first four fields and
    // the missing fifth, TeamId, throws. Whoever catches that holds a mix of two teams.
    EXPECT_ANY_THROW(entry.UpdateFrom(*engine::Json::Parse(R"([7, 1, "22", 20])").AsList()));
    EXPECT_EQ(entry.TeamCount, 20) << "the values before the missing one are written";
    EXPECT_EQ(entry.TeamId, 6) << "the rest keep what they had";
}

} // namespace
} // namespace Zarn
