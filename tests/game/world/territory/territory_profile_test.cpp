/*
 * Drives the territory records through the entry points the game uses: server replies loaded into
 * the profile, and realtime commands passed to the data manager. Replies and pushes carry region
 * rows in the same positional form, so most tests load rows and then ask the profile, the squadron
 * or the utilities what follows from them. The clock, the player's squadron and his member record
 * are shared state, and a test sets them before the query that depends on them. A recurring rule
 * is that faulty input is logged and leaves the earlier state whole.
 */
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/realtime/realtime_mgr.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_data_mgr.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/season_profile.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

/// Counts the broadcasts of one event while it lives.
class EventCounter {
public:
    // Keeps the pointer, not a copy of the text, so the name must outlive the counter. The
    // listener is bound to this object's address, so a counter has to stay where it was built.
    explicit EventCounter(const char* name) : _name(name) {
        Messenger<>::AddListener(_name, {this, &EventCounter::On});
    }
    // Without this, a broadcast after the scope ends would call into a destroyed counter; the loop
    // over malformed rows builds a new one on each pass.
    ~EventCounter() { Messenger<>::RemoveListener(_name, {this, &EventCounter::On}); }
    int count = 0;

private:
    void On() { ++count; }
    const char* _name;
};

// Signs in player 7 on Thursday noon without putting him in a squadron; tests that need one set
// the team id themselves or call JoinSquadron.
class TerritoryProfileTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        SignIn(7);
        // Day 3 counts from Monday as 0, so this is Thursday 12:00. It lies in week 231113, which
        // makes rows with that key current and rows with 231106 last week's.
        SetNow(At(3, 12));
    }
    static std::shared_ptr<TerritoryProfile> Profile() { return ProfileMgr::Get<TerritoryProfile>(); }
    // Takes the same path as a server answer. The text must hold a JSON object, because the parsed
    // dictionary is dereferenced directly.
    static void Reply(const std::string& json) { Profile()->LoadProfile(*engine::Json::Parse(json).AsDict()); }
    /// The player in squadron 12, a member since `joined`.
    static void JoinSquadron(double joined) {
        // The team id and the member record are separate state: reward queries need both, while
        // bids and attack paths are tested with the id alone.
        UserProfile::Inst().SetTeamId(12);
        TeamMember me;
        me.id = 7;
        me.RealyJoinTeamTime = static_cast<std::int64_t>(joined);
        ProfileMgr::Get<TeamProfile>()->TeamMembers[7] = me;
    }
};

TEST_F(TerritoryProfileTest, AReplyUpdatesTheRegionsItNamesAndTheSquadronsFunds) {
    EventCounter updates(TerritoryProfile::kTerritoryUpdate);
    // A row is read by position: region, owner, bid price, bid count, bidder, week key, battle
    // state, two times, abandon mark and holder's name, with the bidder's name fourteenth. Numbers
    // may come as text ("40", "0") or null. The abandon mark is JSON inside a string; a bare
    // number such as 17 means no abandonment, so 2001 ends with abandonByTeam 0.
    Reply(R"({"_sn": 5, "#mMNY": 9000, "#mTTS": 340, "#mTFS": "40", "#Territory": [
        [1001, 12, 600, 1, 6, 231113, 1, 1700000000, 1699000000, "{\"team\":12,\"abSeq\":231106}", "Red Wings", 3, 2,
         "Blue Sky", 4],
        [2001, "0", null, 0, 0, 0, 0, 0, 0, 17, null, 0, 0]]})");
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(Profile()->sn(), 5);
    const auto team = ProfileMgr::Get<TeamProfile>();
    EXPECT_EQ(team->Money, 9000);
    EXPECT_EQ(team->TerritoryScore, 340);
    EXPECT_EQ(team->TerritoryFightScore, 40);
    const auto red = Profile()->GetTerritoryRegionRecord(1001);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->ToString(), "id = 1001,owner = 12,btSeq = 231113,btState = Bid,bidder = 6,bidPrice = 600,bidCnt = "
                               "1,bTime = 1700000000,tTime = 1699000000,abandonByTeam = 12,abandonSeq = 231106");
    EXPECT_EQ(red->BidderTeamName, "Blue Sky");
    EXPECT_TRUE(red->IsAbandonByTeam(12, 231106));
    EXPECT_FALSE(red->IsAbandonByTeam(12, 0));
    // The stored bid belongs to week 231113, so asking for 231120 gives 0. Passing 0 as the week
    // skips the comparison and returns bidder 6.
    EXPECT_EQ(red->GetCurrentBidder(231120), 0) << "another week's bid";
    EXPECT_EQ(red->GetCurrentBidder(0), 6);
    EXPECT_EQ(Profile()->GetTerritoryRegionRecord(2001)->TeamName, std::nullopt);

    // A later reply names one region in a short row, without "_sn": the other records, the
    // bidder's name and the sequence number stay.
    Reply(R"({"#Territory": [[1001, 12, 700, 2, 8, 231113, 1, 1700000100, 1699000000, 0, "Red Wings", 3, 2]]})");
    EXPECT_EQ(updates.count, 2);
    EXPECT_EQ(Profile()->sn(), 5);
    EXPECT_EQ(red->bidder, 8) << "the record is updated in place, for those who hold it";
    EXPECT_EQ(red->BidderTeamName, "Blue Sky");
    EXPECT_EQ(red->abandonByTeam, 0);
    EXPECT_EQ(Profile()->GetTerritoryRegionRecord(2001)->abandonByTeam, 0);
    // A reply merges into the records by region id: leaving 2001 out of the second one does not
    // remove it.
    EXPECT_EQ(Profile()->Records().size(), 2u);
}

TEST_F(TerritoryProfileTest, AMalformedRowIsLoggedAndLeavesEveryRegionAsItWas) {
    const std::string good = R"([1001, 12, 600, 1, 6, 231113, 1, 0, 0, 0, "Red Wings", 3, 2])";
    Reply(R"({"#Territory": [)" + good + "]}");
    // The faults are, in order: 14 values, 12 values, text for a number, a list for a number, an
    // object for a row, and an empty row. The rows that load in these tests have 13 values or 15,
    // so a bidder's name without the value after it is refused.
    for (const char* bad :
         {R"([2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, "only a name"])",
          R"([2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0])", R"([2001, "lots", 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0])",
          R"([2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", [1], 0])", R"({"id": 2001})", "[]"}) {
        engine::LogCapture log;
        EventCounter updates(TerritoryProfile::kTerritoryUpdate);
        // The sound row for 1001 comes first on purpose. If rows were applied as they were read,
        // its owner would already be 99 when the second row failed; finding 12 shows that the
        // whole list is checked before a record changes.
        Reply(R"({"_sn": 9, "#mMNY": 1, "#Territory": [[1001, 99, 0, 0, 0, 0, 0, 0, 0, 0, "Thieves", 0, 0], )" +
              std::string(bad) + "]}");
        EXPECT_EQ(Profile()->GetTerritoryRegionRecord(1001)->owner, 12) << bad;
        EXPECT_EQ(Profile()->GetTerritoryRegionRecord(2001), nullptr) << bad;
        EXPECT_EQ(Profile()->sn(), 0) << bad;
        EXPECT_EQ(ProfileMgr::Get<TeamProfile>()->Money, 0) << "the load ends at the fault: " << bad;
        EXPECT_EQ(updates.count, 0) << bad;
        EXPECT_TRUE(log.Errors() > 0) << bad;
    }
}

TEST_F(TerritoryProfileTest, OnlyThisWeeksReplacedDeclarationsAreQueued) {
    EventCounter replaced(TerritoryProfile::kReplaceDeclare);
    // The value is a JSON object packed in a string, mapping a region to its week and a squadron
    // name. The entry of 1001 carries 231106 and is dropped; that of 2001 carries 231113 and is
    // queued.
    Reply(R"({"#replaceDeclare": "{\"1001\": [231106, \"Red Wings\"], \"2001\": [231113, \"Blue Sky\"]}"})");
    ASSERT_EQ(Profile()->ReplaceQueue().size(), 1u);
    EXPECT_EQ(Profile()->ReplaceQueue().front(), TerritoryProfile::ReplacedDeclaration(2001, "Blue Sky"));
    Reply(R"({"#replaceDeclare": "{}"})");
    EXPECT_EQ(replaced.count, 2) << "raised whether or not an entry was queued";
    engine::LogCapture log;
    Reply(R"({"#replaceDeclare": "not an object"})");
    // Text that does not parse raises no event, unlike the empty object before it, so the count
    // stays at 2.
    EXPECT_EQ(replaced.count, 2);
}

TEST_F(TerritoryProfileTest, ASquadronAttacksNextToItsRegionsOrAtLevelOneWhereItHoldsNone) {
    Reply(R"({"#Territory": [[1002, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2]]})");
    // Area 1: the neighbours of 1002; area 2, where it holds nothing: the level-1 regions.
    EXPECT_EQ(Profile()->GetCanAttackTerritoryList(12), (std::vector<std::int32_t>{1001, 2001, 1003, 2002}));
    Reply(R"({"#Territory": [[2002, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2]]})");
    // Holding 2002 ends the level 1 allowance in area 2, leaving its neighbour 2001. The list
    // follows the order of the region table, where 2001 stands before 1003.
    EXPECT_EQ(Profile()->GetCanAttackTerritoryList(12), (std::vector<std::int32_t>{1001, 2001, 1003}));
    EXPECT_EQ(Profile()->GetOwnTerritoryCountInArea(12, 2), 1);
    EXPECT_FALSE(Profile()->OverflowTerritoryLimit(12, 0));

    // Three bids this week reach the bid limit.
    Reply(R"({"#Territory": [[1001, 0, 500, 1, 12, 231113, 1, 0, 0, 0, null, 0, 0],
        [2001, 0, 500, 1, 12, 231113, 1, 0, 0, 0, null, 0, 0], [1003, 0, 500, 1, 12, 231106, 1, 0, 0, 0, null, 0, 0]]})");
    EXPECT_EQ(Profile()->BidTerritoryList(12), (std::vector<std::int32_t>{1001, 2001})) << "last week's bid is over";
    EXPECT_FALSE(Profile()->OverflowTerritoryLimit(12, 0));
    Reply(R"({"#Territory": [[1003, 0, 500, 1, 12, 231113, 1, 0, 0, 0, null, 0, 0]]})");
    EXPECT_TRUE(Profile()->OverflowTerritoryLimit(12, 0));
    // Squadron 0 stands for nobody. Rows without a bid also carry bidder 0, so without this rule
    // they would be listed as its bids.
    EXPECT_TRUE(Profile()->BidTerritoryList(0).empty());
}

TEST_F(TerritoryProfileTest, ThisWeeksAttacksStartFromTheLowestNeighbouringRegionAndListBySoonestBattle) {
    UserProfile::Inst().SetTeamId(12);
    const auto at = [](int day, int hour) { return std::to_string(static_cast<std::int64_t>(At(day, hour))); };
    // Squadron 12 holds 2001 and 1002 and attacks 1001 on Sunday and 2002 on Saturday, both at
    // 20:00. Squadron 8 bids for 2003, and the bid for 1003 is last week's.
    Reply(R"({"#Territory": [[2001, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2],
        [1002, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2],
        [1001, 5, 900, 102, 12, 231113, 2, )" +
          at(6, 20) + R"(, 0, 0, "Blue Sky", 4, 1],
        [2002, 0, 500, 1, 12, 231113, 2, )" +
          at(5, 20) + R"(, 0, 0, null, 0, 0],
        [2003, 7, 500, 1, 8, 231113, 1, 0, 0, 0, "Grey Owls", 5, 3],
        [1003, 0, 500, 1, 12, 231106, 2, 0, 0, 0, null, 0, 0]]})");
    EXPECT_EQ(TerritoryUtils::GetNearstRegion(12, 1001), 1002) << "2001 touches it too, but 1002 is the lower id";
    // The map runs from attacked region to starting region. 2003 maps to 0 because squadron 8
    // holds none of its neighbours; 1003 is absent because its bid is from week 231106.
    EXPECT_EQ(TerritoryUtils::TerritoryWarPath(),
              (std::map<std::int32_t, std::int32_t>{{1001, 1002}, {2002, 2001}, {2003, 0}}));
    EXPECT_EQ(Profile()->AllBattleInSeq(12, 231113), (std::vector<std::int32_t>{2002, 1001}));
    // The same two battles come in id order here, but by start time from AllBattleInSeq.
    EXPECT_EQ(TerritoryUtils::GetPlayerTeamAttackTerritoryWarList(), (std::vector<std::int32_t>{1001, 2002}));
    EXPECT_EQ(Profile()->RemainTerritoryBattleCnt(), 2);
    double seconds = 0;
    EXPECT_EQ(TerritoryUtils::GetNearestWaitBattleTerritoryBattle(seconds), 2002);
    // From Thursday 12:00 to Saturday 20:00 is 56 hours, or 201600 seconds.
    EXPECT_EQ(seconds, At(5, 20) - At(3, 12));
}

TEST_F(TerritoryProfileTest, WeeklyRewardsCountTheWeeksSinceTheMemberJoined) {
    // The rewards come out on Sunday 08:00; it is Sunday 09:00, region 1001 has been held for
    // two weeks and region 1002 since Friday.
    SetNow(At(6, 9));
    // Two rows must never yield a reward: 2001 has owner 0, and 9999 belongs to squadron 12 but is
    // not in the region table.
    Reply(R"({"#Territory": [[1001, 12, 0, 0, 0, 0, 0, 0, )" + std::to_string(static_cast<std::int64_t>(At(-14, 0))) +
          R"(, 0, "Red Wings", 3, 2], [1002, 12, 0, 0, 0, 0, 0, 0, )" +
          std::to_string(static_cast<std::int64_t>(At(4, 0))) + R"(, 0, "Red Wings", 3, 2],
          [2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0], [9999, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2]]})");
    double seconds = 0;
    EXPECT_TRUE(TerritoryProfile::IsRewardProducedThisWeek(seconds));
    // The offset of 152 hours from Monday is Sunday 08:00. An hour past it, the time given is that
    // to the next issue: a week less 3600 seconds.
    EXPECT_EQ(seconds, 7 * 86400 - 3600);

    // Without a squadron, or without his own member record, the player collects nothing: team 0
    // must not match the regions no squadron holds.
    EXPECT_TRUE(Profile()->CanReceivedRwdRegion().empty());
    UserProfile::Inst().SetTeamId(12);
    EXPECT_TRUE(Profile()->CanReceivedRwdRegion().empty());
    EXPECT_EQ(Profile()->GetCanReceiveReward(), 0);

    JoinSquadron(At(-30, 0));
    EXPECT_EQ(Profile()->CanReceivedRwdRegion(), (std::map<std::int32_t, std::int32_t>{{1001, 2}, {1002, 1}}));
    EXPECT_EQ(Profile()->GetCanReceiveReward(), 3);
    // The record maps a region to the week last collected, so 1001 drops out for week 231113 while
    // 1002 stays.
    ProfileMgr::GameEtcProfile()->LoadProfile(R"({"rtr": {"1001": 231113}})");
    EXPECT_EQ(Profile()->CanReceivedRwdRegion(), (std::map<std::int32_t, std::int32_t>{{1002, 1}}));

    // A member who joined on Tuesday gets this week's reward only; before the issue, none.
    ProfileMgr::GameEtcProfile()->LoadProfile(R"({})");
    JoinSquadron(At(1, 0));
    EXPECT_EQ(Profile()->CanReceivedRwdRegion(), (std::map<std::int32_t, std::int32_t>{{1001, 1}, {1002, 1}}));
    SetNow(At(6, 7, 59, 59));
    EXPECT_FALSE(TerritoryProfile::IsRewardProducedThisWeek(seconds));
    EXPECT_EQ(seconds, 1);
    EXPECT_TRUE(Profile()->CanReceivedRwdRegion().empty());

    // The squadron's scores follow its regions.
    const auto team = ProfileMgr::Get<TeamProfile>();
    team->TerritoryScore = 100;
    team->TerritoryFightScore = 20;
    // The squadron holds one level 1 region worth 30 and one level 2 region worth 40. The produced
    // score is what remains of the total: 100 - 20 - 70 = 10.
    EXPECT_EQ(team->GetTerritoryBasicScore(1), 30);
    EXPECT_EQ(team->GetTerritoryBasicScore(2), 40);
    EXPECT_EQ(team->GetTerritoryProduceScore(), 10);
    team->TerritoryScore = 50;
    // 50 - 20 - 70 would be -40; the result stops at 0.
    EXPECT_EQ(team->GetTerritoryProduceScore(), 0);
}

TEST_F(TerritoryProfileTest, TheSeasonsPagesAreDueUntilTheyAreAcknowledged) {
    WriteConfig("miscCfg", R"({"UnlockTerritoryLimit": 15})");
    UserProfile::Inst().SetLevel(15);
    const auto season = ProfileMgr::Get<SeasonProfile>();
    season->SetTerritorySeasonId(12);
    season->SetTerritorySeasonEndAt(At(20, 0));
    const auto record = ProfileMgr::PageRecordProfile();
    // Replaces the stored page record. The time and season of the last viewing share one string,
    // season first, joined by an underscore.
    const auto load = [&](std::int32_t opened, double viewedAt, std::int32_t viewedSeason, std::int32_t reviewed) {
        engine::ValueDict dict{{"EO", engine::Value(opened)},
                               {"EOTM", engine::Value(std::to_string(viewedSeason) + "_" + std::to_string(viewedAt))},
                               {"ER", engine::Value(reviewed)},
                               {"WD", engine::Value(11)}};
        record->Load(&dict);
    };
    load(11, At(2, 12), 12, 10);
    EXPECT_TRUE(record->NeedShowEmpireOpen()) << "seen yesterday";
    UserProfile::Inst().SetLevel(14);
    EXPECT_FALSE(record->NeedShowEmpireOpen()) << "the territory mode is not open yet";
    UserProfile::Inst().SetLevel(15);
    load(11, At(3, 10), 12, 10);
    EXPECT_FALSE(record->NeedShowEmpireOpen()) << "seen today for this season";
    load(11, At(3, 10), 11, 10);
    EXPECT_TRUE(record->NeedShowEmpireOpen()) << "seen today, but for the season before";
    record->SyncEmpireOpenRecord();
    EXPECT_FALSE(record->NeedShowEmpireOpen()) << "acknowledged";
    load(11, 0, 0, 10);
    // The stored viewing was just cleared, so the page would be due but for the clock, which
    // stands exactly at the season's end; that instant already counts as over.
    SetNow(At(20, 0));
    EXPECT_FALSE(record->NeedShowEmpireOpen()) << "the season is over";

    EXPECT_FALSE(record->NeedShowEmpireReview()) << "not in a squadron";
    JoinSquadron(At(-30, 0));
    // The season is 12 and the last one reviewed is 10, so season 11 is still to be shown, even
    // though season 12 has ended.
    EXPECT_TRUE(record->NeedShowEmpireReview());
    load(11, 0, 0, 11);
    EXPECT_FALSE(record->NeedShowEmpireReview()) << "the last season was reviewed";
    EXPECT_FALSE(record->NeedShowLastWorldDominator());
    // The record says 11 for the dominator page, which covers the season before 12. Moving to 13
    // makes season 12 the last one, and the page falls due.
    season->SetTerritorySeasonId(13);
    EXPECT_TRUE(record->NeedShowLastWorldDominator());
    record->SyncWorldDominatorRecord();
    EXPECT_FALSE(record->NeedShowLastWorldDominator());
}

class TerritoryDataMgrTest : public TerritoryProfileTest {
protected:
    void SetUp() override {
        TerritoryProfileTest::SetUp();
        // Pushed rules name a host, and this is what it is compared with; "host-b" below is
        // therefore ignored.
        UserProfile::Inst().SetHostName("host-a");
        manager = &engine::GameObject::Create("Realtime").AddComponent<TerritoryDataMgr>();
    }
    // Raises the realtime event directly with the parsed command and its raw text, so no
    // connection is needed.
    static void Push(const std::string& json) {
        Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
    }

    TerritoryDataMgr* manager = nullptr;
};

TEST_F(TerritoryDataMgrTest, PushesApplyOnlyWhenNewerAndAMalformedOneChangesNothing) {
    Reply(R"({"_sn": 120, "#Territory": [[1001, 12, 0, 0, 0, 0, 0, 0, 0, 0, "Red Wings", 3, 2]]})");
    const auto owner = [] { return Profile()->GetTerritoryRegionRecord(1001)->owner; };
    Push(R"({"cmd": "UpdateTerritoryData", "_sn": 120, "data": [[1001, 5, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0]]})");
    EXPECT_EQ(owner(), 12) << "no newer than the reply";
    Push(R"({"cmd": "UpdateTerritoryData", "data": [[1001, 5, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0]]})");
    EXPECT_EQ(owner(), 12) << "no number";
    // The command name matches whatever its case, and 121 is the first number above the reply's
    // 120.
    Push(R"({"cmd": "updateterritorydata", "_sn": 121, "data": [[1001, 5, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0]]})");
    EXPECT_EQ(owner(), 5);
    EXPECT_EQ(Profile()->sn(), 121);
    {
        engine::LogCapture log;
        // The first row is sound and the second too short. Neither the owner nor the number may
        // move: storing 122 here would make a later correct push with 122 look stale.
        Push(R"({"cmd": "UpdateTerritoryData", "_sn": 122, "data": [[1001, 6, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0],
            [2001, 6, 0]]})");
        EXPECT_TRUE(log.Errors() > 0);
    }
    EXPECT_EQ(owner(), 5);
    EXPECT_EQ(Profile()->sn(), 121) << "a later good push with 122 still applies";
    Push(R"({"cmd": "UpdateTerritoryData", "_sn": 122, "data": "rows"})");
    EXPECT_EQ(Profile()->sn(), 121);
}

TEST_F(TerritoryDataMgrTest, PushedRulesReplaceTheOldOnlyWhenTheyLoad) {
    const auto rules = CfgDataCollection::Get<TerritoryCfgData>();
    // The rules travel as JSON text inside a JSON string, hence the escaped quotes.
    const auto misc = [](int limit) {
        return R"({"cmd": "SyncTerritoryMisc", "host": "host-a", "content": "{\"bidPrice\": {}, \"bidCntLimit\": )" +
               std::to_string(limit) +
               R"(, \"Global\": {\"bidPeriod\": {}}, \"China\": {\"bidPeriod\": {\"0\": {\"start\": 1}}}}"})";
    };
    Push(misc(7));
    EXPECT_EQ(rules->BidCntLimit(), 7);
    // The push carried an empty price table, so the price loaded from the fixture is gone: new
    // rules replace the old as a whole and are not merged.
    EXPECT_EQ(rules->GetBidPriceCfgItem(1), nullptr);
    Push(R"({"cmd": "SyncTerritoryMisc", "host": "host-b", "content": "{}"})");
    EXPECT_EQ(rules->BidCntLimit(), 7) << "another game server's rules";
    {
        engine::LogCapture log;
        // Valid JSON, but without the other sections the rules do not load, and even the limit of
        // 2 it does contain is not taken.
        Push(R"({"cmd": "SyncTerritoryMisc", "host": "host-a", "content": "{\"bidCntLimit\": 2}"})");
        Push(R"({"cmd": "SyncTerritoryMisc", "host": "host-a", "content": "{broken"})");
        Push(R"({"cmd": "SyncTerritoryMisc", "host": "host-a"})");
        EXPECT_TRUE(log.Errors() > 0);
    }
    EXPECT_EQ(rules->BidCntLimit(), 7) << "the rules that did not load changed nothing";
    // The pushed rules give China just the entry "0", which serves for any area, so area 2 finds a
    // period too.
    ASSERT_NE(rules->GetBidPeriodCfgItem(ServerRegion::China, 2), nullptr);
    manager->SetEnableSyncTerritoryMisc(false);
    Push(misc(9));
    EXPECT_EQ(rules->BidCntLimit(), 7);
}

} // namespace
} // namespace Zarn
