// The territory war through the game server and the realtime channel as the client speaks to
// them: bids and their refusals, the week's battles, the rewards and the season's end, on a
// small map and the server's own clock.
#include "services/game/world/territory/territory_calendar.h"
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"
#include "services/support/test_server.h"

#include "game/net/rpc_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>

namespace {

using namespace territory_testing;
using testing_support::Mate;
using testing_support::TestServer;
using Zarn::TerritoryCode;
using Zarn::TerritoryDeclare;

/// Two teams with money for bids: "Wing" (its commander and a plain member) and "Rivals".
struct War : ::testing::Test {
    // Tables come before the first call that needs them, and teams before the money they receive.
    // Both teams start with exactly 10000, the figure that the sums in the tests below count from.
    War() {
        WriteTables(server);
        wing = me.Found("Wing");
        EXPECT_EQ(mate.Code("TeamLogic:RequestJoinTeam", std::to_string(wing)), 0);
        rivals = rival.Found("Rivals");
        StartSeason(server);
        EXPECT_EQ(Code(me.Call("GetTerritoryInfo")), 0); // the map's regions, on the first look
        GiveMoney(server, wing, 10000);
        GiveMoney(server, rivals, 10000);
    }

    /// Brings the war up to the clock, as any territory call does.
    void Look() { ASSERT_EQ(Code(me.Call("GetTerritoryInfo")), 0); }
    // The realtime link receives the war's pushes only for a subscriber, so a test that awaits one
    // calls this first. A failed ASSERT ends just this helper and not the test that called it.
    void Subscribe(Mate& mate) {
        const auto reply = mate.link.Call("SubsTerritoryData", R"("host":")" + HostOf(mate) + R"(")");
        ASSERT_EQ(reply.At("code").ToInt32(), 0);
    }

    TestServer server;
    Mate me{server, "territory-me"};
    Mate mate{server, "territory-mate"};
    Mate rival{server, "territory-rival"};
    // Zero also stands for a region without an owner, so these ids mean a team only once the
    // constructor has set them.
    std::int64_t wing = 0;
    std::int64_t rivals = 0;
};

TEST_F(War, EveryRefusedBidNamesItsReasonAndChangesNothing) {
    MoveToWeekHour(server, 60);
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), TerritoryDeclare::NotInBid);
    MoveToWeekHour(server, 64);
    Look(); // the server's own teams bid as the window opens
    // Taken after the server's teams have bid, so that a difference at the end could only come
    // from the refused bids.
    const auto before = Record(server, 1004);

    const struct {
        Mate* who;
        const char* args;
        TerritoryDeclare reason;
    } refusals[] = {
        {&mate, "1004,1000", TerritoryDeclare::PermissionDenied}, // a plain member
        {&me, "1005,2000", TerritoryDeclare::OnlyDeclareLev1},    // level 2 where the team holds nothing
        {&me, "1004,500", TerritoryDeclare::HigherPrice},         // below the level's first price
        {&me, "1004,6000", TerritoryDeclare::OutLimitPrice},      // above its highest
        {&me, "9999,1000", TerritoryDeclare::CfgError},           // no such region
    };
    // Each refusal carries two answers: the common code BidRefused, and the reason that tells the
    // client what was wrong.
    for (const auto& refusal : refusals) {
        const auto reply = refusal.who->Call("TerritoryLogic:BidTerritory", refusal.args);
        EXPECT_EQ(Code(reply), TerritoryCode::BidRefused) << refusal.args;
        EXPECT_EQ(Reason(reply), refusal.reason) << refusal.args;
    }
    // 800 is less than the 1000 offered, which is itself an allowed price, so money is the only
    // obstacle left.
    GiveMoney(server, wing, 800);
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), TerritoryDeclare::NotEnoughMoneyT);
    EXPECT_EQ(TeamPart(server, wing).money, 800);
    GiveMoney(server, wing, 10000);
    const auto after = Record(server, 1004);
    EXPECT_EQ(after.bidder, before.bidder);
    EXPECT_EQ(after.bidCnt, before.bidCnt);
    // A price sent as text, or below zero, is a malformed argument and gets DataError instead of
    // BidRefused with a reason.
    EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,\"1000\"")), Zarn::RPCCode::DataError);
    EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,-1")), Zarn::RPCCode::DataError);
}

TEST_F(War, TheHighestBidHoldsItsMoneyAndAnOutbidTeamIsRepaid) {
    MoveToWeekHour(server, 64);
    const std::int64_t snBefore = me.Call("GetTerritoryInfo").At("_sn").ToInt64();

    const auto bid = me.Call("TerritoryLogic:BidTerritory", "1004,1000");
    ASSERT_EQ(Code(bid), 0) << bid.At("errorMsg").ToString();
    // The price is taken when the bid is made, not when it wins: 10000 - 1000 = 9000.
    EXPECT_EQ(bid.At("#mMNY").ToInt64(), 9000);
    EXPECT_GT(bid.At("_sn").ToInt64(), snBefore);
    // Rows are lists whose fields are known by position alone: besides those named below, 1 is the
    // owner, 7 the battle's time and 9 the mark left by a team that gave the region up. A change
    // in the order breaks every reader.
    const auto row = RowOf(bid, 1004);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[4].ToInt64(), wing); // bidder
    EXPECT_EQ((*row)[2].ToInt32(), 1000); // price
    EXPECT_EQ((*row)[3].ToInt32(), 1);    // bids this week
    EXPECT_EQ((*row)[6].ToInt32(), 1);    // being bid for
    EXPECT_EQ((*row)[13].ToString(), "Wing");
    // The price would be high enough; a team simply cannot outbid itself.
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,2000")), TerritoryDeclare::NotRepeatDeclare);

    // Being higher is not sufficient: against a standing 1000, 1500 is still too little and 2000
    // is accepted.
    EXPECT_EQ(Reason(rival.Call("TerritoryLogic:BidTerritory", "1004,1500")), TerritoryDeclare::HigherPrice);
    ASSERT_EQ(Code(rival.Call("TerritoryLogic:BidTerritory", "1004,2000")), 0);
    // The newcomer pays 2000 and the outbid team has its 1000 back in the same call, so money is
    // held for the standing bid only.
    EXPECT_EQ(TeamPart(server, rivals).money, 8000);
    EXPECT_EQ(TeamPart(server, wing).money, 10000);
    EXPECT_EQ(Record(server, 1004).bidCnt, 2);

    // The outbid team is told once which region it lost, and to whom.
    const auto replaced = engine::Json::Parse(me.Call("RequestReplaceDeclareMsg").At("#replaceDeclare").ToString());
    ASSERT_TRUE(replaced.AsDict() && replaced.AsDict()->Contains("1004"));
    const auto entry = replaced.AsDict()->At("1004").AsList();
    EXPECT_EQ((*entry)[0].ToInt32(), Zarn::Services::TerritoryCalendar::BidSeq(server.Clock().NowSeconds()));
    EXPECT_EQ((*entry)[1].ToString(), "Rivals");
    EXPECT_EQ(me.Call("RequestReplaceDeclareMsg").At("#replaceDeclare").ToString(), "{}");

    // Two bids held are the limit.
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,3000")), 0);
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1003,2000")), 0);
    // The team still has 5000 and offers 2000, so the limit on bids is what refuses it.
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1001,2000")), TerritoryDeclare::OutLimitDeclareRegion);
    // 10000 - 3000 - 2000: both standing bids hold their money and the refused third one took
    // none.
    EXPECT_EQ(TeamPart(server, wing).money, 5000);
}

TEST_F(War, ACommanderGivesARegionUpInTheWindowAndMayNotBidForItThatWeek) {
    // The region is given directly, so this test needs no bid and no battle to have an owner.
    GiveRegion(server, 1004, wing);
    MoveToWeekHour(server, 60);
    // Giving a region up is bound to the same window as bidding: refused at hour 60, allowed at
    // 64.
    EXPECT_EQ(Code(me.Call("TerritoryLogic:AbandonTerritory", "1004")), TerritoryCode::NotInBidPeriod);
    MoveToWeekHour(server, 64);
    // Two different refusals: the member belongs to the owning team but lacks the right, while the
    // rival commander has the right but not the region.
    EXPECT_EQ(Code(mate.Call("TerritoryLogic:AbandonTerritory", "1004")), TerritoryCode::NoRight);
    EXPECT_EQ(Code(rival.Call("TerritoryLogic:AbandonTerritory", "1004")), TerritoryCode::NotOwner);
    EXPECT_EQ(Record(server, 1004).owner, wing);

    const auto given = me.Call("TerritoryLogic:AbandonTerritory", "1004");
    ASSERT_EQ(Code(given), 0);
    const auto row = RowOf(given, 1004);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[1].ToInt64(), 0);
    // The mark names the team and the week. Together they bar this team from bidding here for the
    // week, and no other team.
    const auto mark = engine::Json::Parse((*row)[9].ToString()).AsDict();
    EXPECT_EQ(mark->At("team").ToInt64(), wing);
    EXPECT_EQ(mark->At("abSeq").ToInt32(), Zarn::Services::TerritoryCalendar::BidSeq(server.Clock().NowSeconds()));
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), TerritoryDeclare::Abandoned);
    // Another team may: over the bid a team of the server's made on the players' region.
    EXPECT_EQ(Code(rival.Call("TerritoryLogic:BidTerritory", "1004,2000")), 0);
}

TEST_F(War, TwoCommandersBiddingAtOnceAreTakenInOneOrder) {
    MoveToWeekHour(server, 64);
    // Done beforehand so that the work at the window's opening, such as the bids of the server's
    // own teams, does not fall into the race.
    Look();
    // launch::async forces a thread of its own. With the default policy the call might wait until
    // get(), and the two bids would simply run one after the other.
    auto first = std::async(std::launch::async, [&] { return me.Call("TerritoryLogic:BidTerritory", "1004,1000"); });
    auto second =
        std::async(std::launch::async, [&] { return rival.Call("TerritoryLogic:BidTerritory", "1004,1000"); });
    const auto a = first.get();
    const auto b = second.get();
    // Compares two truth values: they differ only if one call succeeded and the other failed.
    // Which one wins is left open.
    ASSERT_NE(Code(a) == 0, Code(b) == 0) << "exactly one bid holds";
    const auto& lost = Code(a) == 0 ? b : a;
    // The loser offered the same 1000 that now stands, and is told of the concurrent bid rather
    // than of a price too low.
    EXPECT_EQ(Reason(lost), TerritoryDeclare::ConcurrencyBid);
    const std::int64_t winner = Code(a) == 0 ? wing : rivals;
    EXPECT_EQ(Record(server, 1004).bidder, winner);
    // 20000 in all, less the one winning 1000; a loser charged by mistake would show up here.
    EXPECT_EQ(TeamPart(server, wing).money + TeamPart(server, rivals).money, 19000);
}

TEST_F(War, ABidInTheLastMinuteKeepsOnlyItsRegionOpen) {
    MoveToWeekHour(server, 64);
    Look();
    // The window shuts at hour 70. A bid at 69:59:30 falls in its last minute and keeps the region
    // open until 70:01:00.
    MoveToWeekHour(server, 70, -30);
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), 0);
    MoveToWeekHour(server, 70, 30);
    // At 70:00:30 the window is over, but this region is still open, and the bid prolongs it once
    // more, to 70:02:00.
    ASSERT_EQ(Code(rival.Call("TerritoryLogic:BidTerritory", "1004,2000")), 0);
    // The prolonging belongs to 1004 alone; 1003 shut with the window.
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1003,2000")), TerritoryDeclare::NotInBid);
    // 70:02:05 is past the second extension, and with no bid since, the region is shut.
    MoveToWeekHour(server, 70, 125);
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,3000")), TerritoryDeclare::NotInBid);

    const auto logs = me.Call("TerritoryLogic:SyncWarLog", "0," + std::to_string(Monday(server.Clock().NowSeconds())));
    std::vector<std::string> kinds;
    for (const auto& log : *logs.At("WarLogs").AsList()) {
        // Content is JSON text with the log's kind as its key and a list of values beneath it. The
        // region's id is searched for among the values, which leaves out the logs of other
        // regions.
        const auto content = engine::Json::Parse(log.AsDict()->At("Content").ToString()).AsDict();
        const auto& values = *content->begin()->value.AsList();
        if (std::any_of(values.begin(), values.end(), [](const engine::Value& v) { return v.ToString() == "1004"; }))
            kinds.push_back(content->begin()->key);
    }
    // Newest first: the rival's prolonging bid over ours, our bid that prolonged the region.
    EXPECT_EQ(kinds, (std::vector<std::string>{"DEFER", "AG_DEC", "DEFER", "FST_DEC"}));
}

TEST_F(War, AtTheBattleHourASideThatSentNobodyLosesAndTheRegionChangesHands) {
    GiveRegion(server, 1004, wing);
    GiveRegion(server, 1005, rivals);
    Subscribe(me);
    Subscribe(rival);
    MoveToWeekHour(server, 64);
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1005,2000")), 0);
    // Discards what the bid itself pushed, so that the update awaited below is the one about the
    // arranged battle.
    me.link.TakePushes();

    MoveToWeekHour(server, 87);
    const auto arranged = me.Call("GetTerritoryInfo");
    const auto row = RowOf(arranged, 1005);
    ASSERT_TRUE(row);
    // State 2 means the battle is arranged, and field 7 holds its time: hour 134 of this week,
    // counted from Monday.
    EXPECT_EQ((*row)[6].ToInt32(), 2);
    EXPECT_EQ((*row)[7].ToInt64(), Monday(server.Clock().NowSeconds()) + 134 * 3600);
    ASSERT_TRUE(me.link.Await("UpdateTerritoryData"));

    // Our commander came; nobody of the holders did.
    const auto groups = me.link.Call("SubscribeGroup_TB", R"("cityIds":[1005],"host":")" + HostOf(me) + R"(")");
    // Only 1005 was asked for, so the first group is the one to join.
    const auto group = groups.At("groups").AsList()->operator[](0).AsDict()->At("id").ToString();
    ASSERT_EQ(me.link.Code("JoinGroup_TB", R"("gid":")" + group + R"(","actorProperty":{})"), 0);
    MoveToWeekHour(server, 134, 1);
    // The hour has passed, and this call settles the battles of both regions.
    Look();
    // A team of the server's attacked our 1004 and sent nobody either: we hold it.
    std::map<std::int32_t, bool> won;
    // Two results are due, one for each region. They are collected in a map because the order of
    // the pushes is not fixed here.
    for (int i = 0; i < 2; ++i) {
        const auto quick = me.link.Await("QuickFinish_TB");
        ASSERT_TRUE(quick);
        const auto battle = quick->At("data").AsDict()->At("Battle").AsDict();
        won[battle->At("Territory").ToInt32()] = battle->At("IsWin").ToBool();
    }
    EXPECT_EQ(won, (std::map<std::int32_t, bool>{{1004, true}, {1005, true}}));
    const auto theirs = rival.link.Await("QuickFinish_TB");
    ASSERT_TRUE(theirs);
    EXPECT_FALSE(theirs->At("data").AsDict()->At("Battle").AsDict()->At("IsWin").ToBool());
    EXPECT_EQ(Record(server, 1004).owner, wing);

    const auto record = Record(server, 1005);
    // The attackers had one member in the group and the holders none, which is enough for the
    // region to change hands.
    EXPECT_EQ(record.owner, wing);
    EXPECT_EQ(record.btState, 4);
    EXPECT_EQ(TeamPart(server, wing).fightScore, 24 + 13); // 1005's won attack, 1004's held defence
    EXPECT_EQ(TeamPart(server, rivals).fightScore, 2);     // its lost defence

    // The winners' chest waits on the region, once.
    const auto box = me.Call("TerritoryLogic:ReceiveTerritoryBox", "1005");
    ASSERT_EQ(Code(box), 0) << box.At("errorMsg").ToString();
    EXPECT_EQ(engine::Json::Parse(box.At("TempChestContent").ToString()).AsDict()->At("JB").ToInt32(), 900);
    EXPECT_EQ(Code(me.Call("TerritoryLogic:ReceiveTerritoryBox", "1005")), TerritoryCode::NoBattleBox);
    EXPECT_EQ(Code(rival.Call("TerritoryLogic:ReceiveTerritoryBox", "1005")), TerritoryCode::NoBattleBox);
}

TEST_F(War, AnAttackNobodyFliesIsLostToTheGuard) {
    MoveToWeekHour(server, 64);
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), 0);
    // Goes from the open window to past the battle in one step, so the next call has to arrange
    // the battle and settle it at once.
    MoveToWeekHour(server, 134, 1);
    Look();
    const auto record = Record(server, 1004);
    // The region had no owner and keeps none: without anyone in the group, the attack fails even
    // against a region no team holds.
    EXPECT_EQ(record.owner, 0);
    EXPECT_EQ(record.btState, 4);
    EXPECT_EQ(TeamPart(server, wing).fightScore, 4); // the region's lost attack
    EXPECT_EQ(TeamPart(server, wing).money, 9000);   // a bid that won the window is spent
}

TEST_F(War, AHeldRegionPaysEachMemberOncePerIssuedWeek) {
    MoveToWeekHour(server, 1);
    GiveRegion(server, 1004, wing);
    // The third argument is in seconds and the fourth counts weeks ahead: this is hour 100 of the
    // following week.
    MoveToWeekHour(server, 100, 0, 1);
    // Held at last week's issue: that week's reward waits; this week's is not issued yet.
    const std::int32_t gold = me.Stored().At("Gold").ToInt32();
    ASSERT_EQ(Code(me.Call("TerritoryLogic:ReceiveTerritoryReward", "1004")), 0);
    // One issued week pays 400 to the member who claims it; the claim that follows finds nothing,
    // as the week is paid once per member.
    EXPECT_EQ(me.Stored().At("Gold").ToInt32(), gold + 400);
    EXPECT_EQ(Code(me.Call("TerritoryLogic:ReceiveTerritoryReward", "1004")), TerritoryCode::NoRewardWaiting);
    EXPECT_EQ(Code(rival.Call("TerritoryLogic:ReceiveTerritoryReward", "1004")), TerritoryCode::NotOwner);

    // By hour 157 this week's reward has been issued as well, so the commander has one more to
    // claim and the member, who has claimed nothing yet, has two.
    MoveToWeekHour(server, 157);
    ASSERT_EQ(Code(mate.Call("TerritoryLogic:ReceiveTerritoryReward", "1004")), 0);
    const auto again = me.Call("TerritoryLogic:ReceiveTerritoryReward", "1004");
    ASSERT_EQ(Code(again), 0);
    // 400 for each of the two weeks, claimed one at a time.
    EXPECT_EQ(me.Stored().At("Gold").ToInt32(), gold + 800);
    // The region pays team money too: the commander claimed two weeks, the member both at once.
    EXPECT_EQ(TeamPart(server, wing).money, 10000 + 4 * 40);
    // The issue hour added the region's output to the holder's score, beside its occupy score.
    EXPECT_EQ(again.At("#mTTS").ToInt32(), 10 + 80);
}

TEST_F(War, TheSeasonsEndRanksTheTeamsAndClearsTheMap) {
    GiveRegion(server, 1004, wing);
    GiveRegion(server, 1005, wing);
    Subscribe(me);
    // Remembered now, because the clock is about to enter the next season and the history is asked
    // for by the old id.
    const std::int32_t season = Zarn::Services::TerritoryCalendar::SeasonId(server.Clock().NowSeconds());
    StartSeason(server);
    // The first call in the new season closes the old one: it ranks the teams, clears the owners
    // and sends the reset push awaited below.
    const auto top = me.Call("LeaderboardLogic:GetTerritoryTopTeams");
    ASSERT_EQ(Code(top), 0);
    EXPECT_TRUE(me.link.Await("TerritorySeasonReset"));
    EXPECT_EQ(top.At("#LSBT").AsDict()->At("N").ToString(), "Wing");
    EXPECT_EQ(Record(server, 1004).owner, 0);
    EXPECT_EQ(Record(server, 1005).owner, 0);

    const auto history = me.Call("LeaderboardLogic:GetTerritoryHisRank", std::to_string(season));
    ASSERT_EQ(Code(history), 0);
    const auto first = history.At("TopTeams").AsList()->Items().front().AsList();
    // History rows are read by position too: 6 is the team, 0 the number of regions it held and 5
    // its score, here 80 for 1004 and 90 for 1005.
    EXPECT_EQ((*first)[6].ToInt64(), wing);
    EXPECT_EQ((*first)[0].ToInt32(), 2);
    EXPECT_EQ((*first)[5].ToInt32(), 80 + 90);
    // season + 1 is the season now running, which has no final ranking to show.
    EXPECT_EQ(Code(me.Call("LeaderboardLogic:GetTerritoryHisRank", std::to_string(season + 1))),
              Zarn::RPCCode::DataError);

    const auto review = me.Call("GetTerritoryLastSeasonRankInfo").At("#TBSeasonReview").AsDict();
    EXPECT_EQ(review->At("Rank").ToInt32(), 1);
    EXPECT_EQ(review->At("Score").ToInt32(), 170);

    // The champion leaves the outer regions alone this season.
    MoveToWeekHour(server, 64);
    // 1003 lies on the outer edge and is closed to last season's winner, while 1004 can still be
    // bid for in the same window.
    EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1003,2000")), TerritoryCode::OuterRegionClosed);
    EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,2000")), 0);

    const std::int32_t diamonds = me.Stored().At("Diamond").ToInt32();
    ASSERT_EQ(Code(me.Call("TerritoryLogic:ReceiveTSRwd")), 0);
    // The first rank's reward is paid once. The rival team held no region last season and has
    // nothing to receive.
    EXPECT_EQ(me.Stored().At("Diamond").ToInt32(), diamonds + 3000);
    EXPECT_EQ(Code(me.Call("TerritoryLogic:ReceiveTSRwd")), TerritoryCode::NoSeasonReward);
    EXPECT_EQ(Code(rival.Call("TerritoryLogic:ReceiveTSRwd")), TerritoryCode::NoSeasonReward);
}

TEST_F(War, RulesTheOwnerReplacesReachTheFollowingClients) {
    Subscribe(me);
    Look();
    std::string rules = kRules;
    // 16 is the length of the text searched for, digit included. If the rules were worded
    // differently, find would return npos and replace would throw.
    rules.replace(rules.find("\"bidCntLimit\": 2"), 16, "\"bidCntLimit\": 3");
    // The unnamed stream is destroyed at the end of the statement, so the file is complete and
    // closed before the next call looks at it.
    std::ofstream(server.Data().Path() / "config" / "territoryMisc.json") << rules;
    Look();
    const auto push = me.link.Await("SyncTerritoryMisc");
    ASSERT_TRUE(push);
    EXPECT_EQ(push->At("host").ToString(), HostOf(me));
    // The push carries the file's text exactly as written, not a version put together again from
    // the parsed rules.
    EXPECT_EQ(push->At("content").ToString(), rules);
}

TEST_F(War, AnEditedRulesFileIsPlayedByAtOnce) {
    // Each edit keeps the file's size and gets a time of its own, well in the past, so that only
    // the changed time tells the server to read it again.
    const auto file = server.Data().Path() / "config" / "territoryMisc.json";
    // limit has to be a single digit to keep the size equal. The time is set after the stream has
    // closed, since writing would stamp the file with the present again.
    const auto edit = [&](const char* limit, int hoursAgo) {
        std::string rules = kRules;
        rules.replace(rules.find("\"bidCntLimit\": 2"), 16, std::string("\"bidCntLimit\": ") + limit);
        std::ofstream(file) << rules;
        std::filesystem::last_write_time(file,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    };
    // Three hours back here and two for the second edit, so the two versions always differ in
    // time.
    edit("1", 3);
    MoveToWeekHour(server, 64);
    const auto first = me.Call("TerritoryLogic:BidTerritory", "1001,3000");
    ASSERT_EQ(Code(first), 0) << static_cast<int>(Reason(first));
    // With the limit at 1, one standing bid already blocks the second region.
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1003,3000")), TerritoryDeclare::OutLimitDeclareRegion);
    edit("2", 2);
    // The very bid that was refused a moment ago now passes: the new limit applies without a
    // restart.
    EXPECT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1003,3000")), 0);
    EXPECT_EQ(Reason(me.Call("TerritoryLogic:BidTerritory", "1004,3000")), TerritoryDeclare::OutLimitDeclareRegion);
}

TEST_F(War, ADissolvedSquadronsRegionsGoBackToTheirGuards) {
    GiveRegion(server, 1004, rivals);
    // The founder is the only member of "Rivals", so his leaving dissolves the team.
    ASSERT_EQ(rival.Code("TeamLogic:LeftTeam"), 0);
    Look();
    EXPECT_EQ(Record(server, 1004).owner, 0);
}

TEST_F(War, ABidTheSeasonsEndOvertookIsRepaid) {
    // A season lasts four weeks, so three weeks ahead is its last.
    MoveToWeekHour(server, 64, 0, 3); // the season's last week
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), 0);
    EXPECT_EQ(TeamPart(server, wing).money, 9000);
    StartSeason(server); // no call in between: its battle was never fought
    Look();
    // The bid stood, but no battle followed, so its 1000 comes back. Compare the attack nobody
    // flew, where a battle took place and the money stayed spent.
    EXPECT_EQ(TeamPart(server, wing).money, 10000);
    EXPECT_EQ(Record(server, 1004).bidder, 0);
}

TEST_F(War, TheServersOwnTeamsHoldRegionsAndBidEachWeek) {
    MoveToWeekHour(server, 64);
    const auto info = me.Call("GetTerritoryInfo");
    int held = 0;
    int bidFor = 0;
    for (const auto& row : *info.At("#Territory").AsList()) {
        const auto& values = *row.AsList();
        held += values[1].ToInt64() > 0 ? 1 : 0;
        // Counts regions in bidding state whose id begins with the first area's thousand: 1004 /
        // 1000 is 1, whereas 2001 / 1000 would be 2.
        bidFor += values[6].ToInt32() == 1 && values[0].ToInt32() / 1000 == 1 ? 1 : 0;
    }
    EXPECT_EQ(held, 3);   // one region in each area
    EXPECT_GE(bidFor, 1); // the west's window is open, and they bid in it
}

} // namespace

namespace {

TEST(TerritoryWarChina, OneWindowForAllAreasAndTheBattleInTheFirstOfTwoHours) {
    TestServer server;
    WriteTables(server);
    // The server's calendar is the one of the region it is first reached in.
    const std::string userId = server.Json("/user/thirdpartlogin", R"({"accountId":"china-first","thirdPart":"Guest"})")
                                   .At("userId")
                                   .ToString();
    // This login has to come before any Mate is created, which is why the test builds its own
    // server and does not use the War fixture.
    ASSERT_EQ(Code(server.Call("Login", R"({"version":"1.0.0","region":"China"},"china-first")", userId)), 0);
    Mate me(server, "china-me");
    const std::int64_t wing = me.Found("Wing");
    StartSeason(server);
    ASSERT_EQ(Code(me.Call("GetTerritoryInfo")), 0);
    GiveMoney(server, wing, 10000);

    MoveToWeekHour(server, 60); // Global's west would still be shut
    ASSERT_EQ(Code(me.Call("TerritoryLogic:BidTerritory", "1004,1000")), 0);
    // Hour 68 and a little over five minutes: China's window is shut by now and the battle
    // arranged, at hour 116 instead of the 134 used elsewhere.
    MoveToWeekHour(server, 68, 301);
    const auto row = RowOf(me.Call("GetTerritoryInfo"), 1004);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[6].ToInt32(), 2);
    EXPECT_EQ((*row)[7].ToInt64(), Monday(server.Clock().NowSeconds()) + 116 * 3600);
}

} // namespace

namespace {

TEST(TerritoryShippedMap, TheServerPlaysOnTheShippedRegionTable) {
    TestServer server;
    const auto folder = server.Data().Path() / "config";
    std::filesystem::create_directories(folder);
    // Only the rules are written and WriteTables is not called, so the regions come from the
    // shipped table.
    std::ofstream(folder / "territoryMisc.json") << kRules;
    Mate me(server, "shipped-me");
    const auto info = me.Call("GetTerritoryInfo");
    ASSERT_EQ(Code(info), 0);
    const auto rows = info.At("#Territory").AsList();
    ASSERT_TRUE(rows);
    // The small test map has nine regions, so a count above 200 shows that the shipped one is in
    // use.
    EXPECT_GT(rows->Count(), 200u);
    EXPECT_EQ(info.At("SeasonInfo").AsDict()->At("territory").AsDict()->At("id").ToInt32(),
              Zarn::Services::TerritoryCalendar::SeasonId(server.Clock().NowSeconds()));
}

} // namespace
