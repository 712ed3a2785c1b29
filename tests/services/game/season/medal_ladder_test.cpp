#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "services/support/game_pilot.h"
#include "services/support/refusals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GamePilot;
using testing_support::Refusal;
using testing_support::TestServer;

constexpr std::int64_t kDayMs = 86400 * 1000LL;
constexpr std::int32_t kFuncUnlock = -50100;

engine::ValueDict Login(TestServer& server, GamePilot& pilot) {
    return server.Call("Login",
                       R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},"game-pilot")",
                       pilot.UserId());
}

engine::ValueDict Record(const engine::ValueDict& profile) {
    return *engine::Json::Parse(profile.At("MedalRecord").ToString()).AsDict();
}

const engine::ValueDict& Member(const engine::ValueDict& record, const char* key) {
    return *record.At(key).AsDict();
}

/// The running season's start, as the login tells the client's season profile.
std::string SeasonStart(TestServer& server, GamePilot& pilot) {
    return Login(server, pilot).At("SeasonInfo").AsDict()->At("common").AsDict()->At("start").ToString();
}

/// Gives the pilot this season's medals (and a last season), as battles would have.
void SeedMedals(TestServer& server, GamePilot& pilot, std::int32_t medals, std::int32_t lastMedals = 0) {
    const std::string start = SeasonStart(server, pilot);
    engine::ValueDict record;
    record = *engine::Json::Parse(R"({"cur":{"T":)" + std::to_string(medals) + R"(,"max":)" + std::to_string(medals) +
                                  R"(,"startAt":")" + start + R"("},"last":{"T":)" + std::to_string(lastMedals) +
                                  R"(,"startAt":"earlier"}})")
                  .AsDict();
    pilot.Seed("MedalRecord", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(record))));
}

TEST(MedalLadder, AnOldRecordIsDatedAtLoginToTheSeasonThatTheClientsSeasonProfileReads) {
    TestServer server;
    GamePilot pilot(server);
    EXPECT_FALSE(pilot.Stored().Contains("MedalRecord")) << "a new pilot has no season until his first medals";
    pilot.Seed("MedalRecord", std::string(R"({"cur":{"T":300,"max":320,"startAt":"2020-01-01 00:00:00"}})"));
    const auto login = Login(server, pilot);
    const auto record = Record(login);
    const auto& season = *login.At("SeasonInfo").AsDict()->At("common").AsDict();
    EXPECT_EQ(Member(record, "cur").At("startAt").ToString(), season.At("start").ToString());
    EXPECT_EQ(Member(record, "cur").At("T").ToInt32(), 300);
    EXPECT_EQ(Member(record, "last").At("max").ToInt32(), 320);
}

TEST(MedalLadder, AReachedNodePaysOnceAndOtherNodesAreRefusedWithTheirOwnCodes) {
    TestServer server;
    GamePilot pilot(server);
    SeedMedals(server, pilot, 400, 6500);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();

    // Stage 2's first node sits at 130 medals and pays 420 gold.
    const auto paid = pilot.Call("ReceiveLeagueMedalStageReward", "2, 0");
    ASSERT_EQ(paid.At("code").ToInt32(), 0) << paid.At("errorMsg").ToString();
    EXPECT_EQ(paid.At("Gold").ToInt32(), gold + 420);
    EXPECT_EQ(Record(paid).At("ladder").AsDict()->At("2").AsList()->Count(), 1u);
    EXPECT_EQ((*Record(paid).At("ladder").AsDict()->At("2").AsList())[0].ToInt32(), 1);

    const Refusal refusals[] = {
        {"a node paid already", "ReceiveLeagueMedalStageReward", "2, 0", -24203},
        {"a node above both seasons' medals", "ReceiveLeagueMedalStageReward", "22, 2", -24202},
        {"a node reached only last season", "ReceiveLeagueMedalStageReward", "22, 0", -24204},
        {"a node the ladder lacks", "ReceiveLeagueMedalStageReward", "2, 7", -24201},
        {"a boundary", "ReceiveLeagueMedalStageReward", "2, -1", -24201},
        {"a stage below the ladder", "ReceiveLeagueMedalStageReward", "1, 0", -24201},
        {"no node given", "ReceiveLeagueMedalStageReward", R"("2")", -99992},
    };
    testing_support::ExpectRefusedChangingNothing(pilot, refusals, {"Gold", "MedalRecord"});
}

TEST(MedalLadder, ANewSeasonKeepsTheOldOneAsLastWithItsChestAndClearsTheClaims) {
    TestServer server;
    GamePilot pilot(server);
    SeedMedals(server, pilot, 6000);
    ASSERT_EQ(pilot.Call("ReceiveLeagueMedalStageReward", "2, 0").At("code").ToInt32(), 0);
    const std::string before = Member(Record(pilot.Stored()), "cur").At("startAt").ToString();

    server.Clock().Advance(16 * kDayMs);
    const auto record = Record(Login(server, pilot));
    const auto& current = Member(record, "cur");
    EXPECT_NE(current.At("startAt").ToString(), before);
    EXPECT_EQ(current.At("T").ToInt32(), 4800);
    EXPECT_EQ(Member(record, "last").At("T").ToInt32(), 6000);
    EXPECT_EQ(Member(record, "last").At("startAt").ToString(), before);
    EXPECT_EQ(Member(record, "last").At("sb").ToInt32(), 1);
    EXPECT_EQ(record.At("ladder").AsDict()->At("2").AsList()->Count(), 0u);
    EXPECT_EQ(record.At("hmm").ToInt32(), 6000);

    // The node pays again in the new season, once.
    EXPECT_EQ(pilot.Call("ReceiveLeagueMedalStageReward", "2, 0").At("code").ToInt32(), 0);
    EXPECT_EQ(pilot.Call("ReceiveLeagueMedalStageReward", "2, 0").At("code").ToInt32(), -24203);
}

TEST(TopPlayers, TheBoardRanksThisSeasonsPilotsByMedalsWithTheLastSeasonsFirstThree) {
    TestServer server;
    GamePilot pilot(server);
    SeedMedals(server, pilot, 3000);
    const auto reply = pilot.Call("LeaderboardLogic:GetTopPlayersLeaderboard", "");
    ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    const auto& rows = *reply.At("TopPlayers").AsList();
    ASSERT_GT(rows.Count(), 50u);
    ASSERT_LE(rows.Count(), 100u);
    bool mine = false;
    bool friendPilot = false;
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        const auto& row = *rows[i].AsList();
        ASSERT_EQ(row.Count(), 7u);
        if (row[5].ToString() == "Old Gannet")
            friendPilot = row[1].ToInt32() == 1480;
        if (i > 0)
            EXPECT_LE(row[1].ToInt32(), (*rows[i - 1].AsList())[1].ToInt32()) << i;
        if (row[2].ToInt64() == pilot.PlayerId()) {
            mine = true;
            EXPECT_EQ(row[1].ToInt32(), 3000);
        }
    }
    EXPECT_TRUE(mine);
    EXPECT_TRUE(friendPilot) << "the pilots a player befriends fly the ladder with the medals they show";
    EXPECT_EQ(reply.At("LastTopPlayers").AsList()->Count(), 3u);

    // Next season the board starts again from what each pilot carries over.
    server.Clock().Advance(16 * kDayMs);
    const auto later = pilot.Call("LeaderboardLogic:GetTopPlayersLeaderboard", "");
    const auto& last = *later.At("LastTopPlayers").AsList();
    ASSERT_EQ(last.Count(), 3u);
    EXPECT_GE((*last[0].AsList())[1].ToInt32(), (*last[2].AsList())[1].ToInt32());
}

} // namespace

TEST(TopPlayers, ALadderPilotsRecordFitsHisMedals) {
    TestServer server;
    GamePilot pilot(server);
    const auto reply = pilot.Call("LeaderboardLogic:GetTopPlayersLeaderboard", "");
    ASSERT_EQ(reply.At("code").ToInt32(), 0) << reply.At("errorMsg").ToString();
    const auto& rows = *reply.At("TopPlayers").AsList();
    ASSERT_GT(rows.Count(), 1u);
    // The first pilot and one far down the board: more medals mean more battles flown.
    std::int32_t lastBattles = -1;
    for (const std::size_t place : {rows.Count() - 1, std::size_t{0}}) {
        const auto& row = *rows[place].AsList();
        const auto info = pilot.Call("GetPlayerInfo", std::to_string(row[2].ToInt64()));
        ASSERT_EQ(info.At("code").ToInt32(), 0) << place;
        const auto& summary = *info.At("#result").AsDict();
        const auto record = *engine::Json::Parse(summary.At("BattleRecord").ToString()).AsDict();
        const std::int32_t battles =
            record.At("PVP1Count").ToInt32() + record.At("PVP2Count").ToInt32() + record.At("PVP4Count").ToInt32();
        EXPECT_GT(battles, 0) << place;
        EXPECT_LE(record.At("PVP1WinCount").ToInt32(), record.At("PVP1Count").ToInt32()) << place;
        EXPECT_GT(record.At("TotalTime").ToDouble(), battles * 60.0) << place;
        EXPECT_GE(engine::Json::Parse(summary.At("OwnerPlanes").ToString()).AsList()->Count(), 2u) << place;
        EXPECT_GT(battles, lastBattles) << place;
        lastBattles = battles;
    }
}

TEST(MedalLadder, APlaneUnlockedByTheSeasonsMedalsIsSoldOnceTheyReachIt) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("Gold", 200000);
    // A301 unlocks at 300 medals of this season; last season's do not count.
    SeedMedals(server, pilot, 299, 5000);
    EXPECT_EQ(pilot.Call("PlaneLogic:PurchasePlane", R"("A301",1)").At("code").ToInt32(), kFuncUnlock);
    SeedMedals(server, pilot, 300);
    const auto bought = pilot.Call("PlaneLogic:PurchasePlane", R"("A301",1)");
    ASSERT_EQ(bought.At("code").ToInt32(), 0) << bought.At("errorMsg").ToString();
    EXPECT_EQ(bought.At("Gold").ToInt32(), 200000 - 105000);
}
