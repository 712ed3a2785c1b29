/*
 * Flies runs of the Dr Ghost mode by starting a battle and posting a signed result, then checks
 * the stored record, the chest and the leaderboards. The fixture registers and logs in one pilot,
 * and keeps the id and host name because each result's signature is made from them. A start uses
 * up an attack, a result with waves passed leaves a chest, and that chest has to be received
 * before the next start. The clock is moved to bring attacks back and to begin a new week on the
 * boards.
 */
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "services/core/crypto.h"
#include "services/game/player_store.h"
#include "services/server_context.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::TestServer;

constexpr std::int32_t kNoAttackLeft = -61001;
constexpr std::int32_t kChestWaiting = -61002;
constexpr std::int32_t kNoChest = -61003;
constexpr std::int32_t kLocked = -61004;
constexpr std::int32_t kBattleRejected = -99993;

// The call's arguments are JSON, so a text that is itself JSON has to be escaped to travel as one
// string: {"a":1} is sent as "{\"a\":1}".
std::string Quoted(const std::string& text) {
    return engine::Json::Write(engine::Value(text));
}

/// A pilot at Dr Ghost's level who flies runs of its waves.
class DrGhostMethodsTest : public ::testing::Test {
protected:
    // The order is fixed: the account gives the user id, the login gives the id and host name used
    // for signing, and the experience is set last because SetExp edits a player that must already
    // be stored.
    void SetUp() override {
        userId = server.Json("/user/thirdpartlogin", R"({"accountId":"ghost-a","thirdPart":"Guest"})")
                     .At("userId")
                     .ToString();
        const auto login = server.Call("Login", R"({"version":"1.0.0"},"ghost-a")", userId);
        playerId = login.At("id").ToString();
        hostName = login.At("HostName").ToString();
        SetExp(100000);
    }

    // Writes to the store directly and does not check the lookup, so the user must exist. A later
    // call replaces the value; the newcomer test sets it back to 0 this way.
    void SetExp(std::int32_t exp) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(userId);
            player->profile.Set("Exp", exp);
            store.Save(*player);
        });
    }

    // Has to be accepted before a result is posted, since a result without a started battle is
    // rejected.
    engine::ValueDict Start() { return server.Call("BattleLogic:StartOfflineBattle", "351,0,null", userId); }

    /// The result of a run that passed `waves` waves in `seconds`.
    engine::ValueDict Post(int waves, int seconds, const std::string& guid) {
        // One event for each wave, ten seconds apart, and then the end of the run. Two waves in 95
        // seconds give e 30 at t 10 and t 20 with m 1 and 2, then e 50 at t 95. The callers pass
        // more seconds than ten times the waves, so the end comes after the last wave.
        std::string events;
        for (int wave = 1; wave <= waves; ++wave)
            events += R"({"e":30,"t":)" + std::to_string(wave * 10) + R"(,"m":)" + std::to_string(wave) + "},";
        // The wave events end in a comma and this one does not, which keeps the list valid JSON;
        // with no waves it is the sole event.
        events += R"({"e":50,"t":)" + std::to_string(seconds) + R"(,"m":-1})";
        const std::string status = R"({"GameMode":"DrGhost","Seed":1,"Events":[)" + events +
                                   R"(],"MissionID":0,"Players":{"1":{"pln":"C01"}},"Terrain":"HL","Offline":1})";
        // The signature covers the unescaped status, the guid, the player id and the host name,
        // joined in this order. The very same status text has to be sent, so any change to it
        // belongs above this line.
        const std::string signature = Zarn::Services::Crypto::Md5Hex(status + guid + playerId + hostName);
        return server.Call("CalcBattleResult", Quoted(status) + "," + Quoted(guid) + "," + Quoted(signature), userId);
    }

    engine::ValueDict Record() {
        // Stays empty when the pilot has no activity field or no Dr Ghost part in it. The early
        // return below leaves just the lambda, so the empty record is still returned.
        engine::ValueDict part;
        server.Server().RunOnServerThread([&] {
            auto player = Zarn::Services::PlayerStore(server.Server().Context().Database()).Find(userId);
            const engine::Value* text = player->profile.Find("ActivityMode");
            if (text == nullptr)
                return;
            const auto all = engine::Json::Parse(text->ToString()).AsDict();
            if (const engine::Value* ghost = all ? all->Find("DrGhost") : nullptr)
                part = *ghost->AsDict();
        });
        return part;
    }

    TestServer server;
    // Kept as text because the player id and host name go into the signature as they stand, and
    // the boards' rows are compared with the id as text.
    std::string userId, playerId, hostName;
};

TEST_F(DrGhostMethodsTest, ARunLeavesItsChestWhichBarsTheNextAttackUntilReceived) {
    ASSERT_EQ(Start().At("code").ToInt32(), 0);
    EXPECT_EQ(Record().At("tms").ToInt32(), 1);
    ASSERT_EQ(Post(4, 95, "run-1").At("code").ToInt32(), 0);
    engine::ValueDict record = Record();
    EXPECT_EQ(record.At("wav").ToInt32(), 4);
    // A chest level of 1 or more means that a chest waits; once it is received the level is -1.
    EXPECT_GE(record.At("boxLevel").ToInt32(), 1);

    EXPECT_EQ(Start().At("code").ToInt32(), kChestWaiting);
    const auto chest = server.Call("MapLogic:ReceiveDrGhostBox", "", userId);
    ASSERT_EQ(chest.At("code").ToInt32(), 0);
    EXPECT_NE(chest.Find("TempChestContent"), nullptr);
    EXPECT_EQ(Record().At("boxLevel").ToInt32(), -1);
    EXPECT_EQ(server.Call("MapLogic:ReceiveDrGhostBox", "", userId).At("code").ToInt32(), kNoChest);
    // The refused start did not use up the chance: with the chest gone the second attack is
    // accepted.
    EXPECT_EQ(Start().At("code").ToInt32(), 0);
}

TEST_F(DrGhostMethodsTest, ThePoolRunsOutAndComesBackOnTheServersClock) {
    // Runs that pass no wave leave no chest, so nothing but the pool of attacks can bar the next
    // start. Three starts empty it.
    for (int attack = 0; attack < 3; ++attack) {
        ASSERT_EQ(Start().At("code").ToInt32(), 0) << attack;
        // Time and guid differ from run to run, so no result repeats an earlier one.
        ASSERT_EQ(Post(0, 20 + attack, "lost-" + std::to_string(attack)).At("code").ToInt32(), 0);
    }
    EXPECT_EQ(Start().At("code").ToInt32(), kNoAttackLeft);
    // The start just above was refused, so this result has no battle to belong to.
    EXPECT_EQ(Post(0, 33, "unstarted").At("code").ToInt32(), kBattleRejected) << "no battle was started";
    // One hour is enough to bring back at least one attack.
    server.Clock().Advance(3600 * 1000);
    EXPECT_EQ(Start().At("code").ToInt32(), 0);
}

TEST_F(DrGhostMethodsTest, ANewcomerBelowDrGhostsLevelIsRefused) {
    SetExp(0);
    EXPECT_EQ(Start().At("code").ToInt32(), kLocked);
    // Either there is no record or no attack is counted in it. The count is tested first so that a
    // field of an empty record is not looked up.
    EXPECT_TRUE(Record().Count() == 0 || Record().At("tms").ToInt32() == 0);
}

TEST_F(DrGhostMethodsTest, TheBoardsRankTheFurthestWaveThenTheQuickerRun) {
    // Three runs follow: 3 waves in 200 seconds, 3 in 120 and 1 in 30. The second beats the first
    // on time, and the third is the quickest but passes fewer waves, so the boards should show 3
    // waves in 120 seconds.
    ASSERT_EQ(Start().At("code").ToInt32(), 0);
    ASSERT_EQ(Post(3, 200, "slow").At("code").ToInt32(), 0);
    ASSERT_EQ(server.Call("MapLogic:ReceiveDrGhostBox", "", userId).At("code").ToInt32(), 0);
    ASSERT_EQ(Start().At("code").ToInt32(), 0);
    ASSERT_EQ(Post(3, 120, "quick").At("code").ToInt32(), 0);
    ASSERT_EQ(server.Call("MapLogic:ReceiveDrGhostBox", "", userId).At("code").ToInt32(), 0);
    ASSERT_EQ(Start().At("code").ToInt32(), 0);
    // This run's chest is left waiting and is received after the change of week, before the next
    // start.
    ASSERT_EQ(Post(1, 30, "short").At("code").ToInt32(), 0);
    // The own best run stands among the server's pilots' runs, the furthest wave first and,
    // between equals, the quicker run.
    const auto ownRows = [&](const engine::Value& rows) {
        std::vector<engine::ValueList> own;
        for (const engine::Value& row : *rows.AsList())
            if ((*row.AsList())[2].ToString() == playerId)
                own.push_back(*row.AsList());
        return own;
    };
    for (const char* board : {"LeaderboardLogic:SeekDrGhostWeekRank", "LeaderboardLogic:SeekDrGhostHistoryRank"}) {
        const auto reply = server.Call(board, "", userId);
        ASSERT_EQ(reply.At("code").ToInt32(), 0) << board;
        const auto rows = reply.At("TopPlayers").AsList();
        ASSERT_TRUE(rows && rows->Count() == 6) << board << ": the pilot and the server's five";
        const auto own = ownRows(reply.At("TopPlayers"));
        ASSERT_EQ(own.size(), 1U) << board;
        EXPECT_EQ(own[0][0].ToInt32(), 120) << board;
        EXPECT_EQ(own[0][5].ToInt32(), 3) << board;
        for (std::size_t i = 1; i < rows->Count(); ++i) {
            const engine::ValueList& before = *(*rows)[i - 1].AsList();
            const engine::ValueList& row = *(*rows)[i].AsList();
            // Each row must have more waves than the one below it, or as many in no more time: 3
            // waves in 120 seconds may stand above 3 in 200 or 2 in 30, but not below them. Full
            // ties may stand in either order.
            EXPECT_TRUE(before[5].ToInt32() > row[5].ToInt32() ||
                        (before[5].ToInt32() == row[5].ToInt32() && before[0].ToInt32() <= row[0].ToInt32()))
                << board << " row " << i;
        }
        // A board read again is the same board.
        EXPECT_EQ(engine::Json::Write(server.Call(board, "", userId).At("TopPlayers")),
                  engine::Json::Write(reply.At("TopPlayers")))
            << board;
    }
    // Eight days lead into another week from whatever weekday the test starts on.
    server.Clock().Advance(8LL * 24 * 3600 * 1000);
    const auto nextWeek = server.Call("LeaderboardLogic:SeekDrGhostWeekRank", "", userId);
    EXPECT_EQ(nextWeek.At("TopPlayers").AsList()->Count(), 0U) << "a new week: nothing is ranked before its first run";
    // The week's first run brings the server's pilots' runs of the week beside it.
    ASSERT_EQ(server.Call("MapLogic:ReceiveDrGhostBox", "", userId).At("code").ToInt32(), 0);
    ASSERT_EQ(Start().At("code").ToInt32(), 0);
    ASSERT_EQ(Post(2, 90, "next").At("code").ToInt32(), 0);
    const auto ranked = server.Call("LeaderboardLogic:SeekDrGhostWeekRank", "", userId).At("TopPlayers");
    EXPECT_EQ(ranked.AsList()->Count(), 6U) << "the pilot and the server's five";
    EXPECT_EQ(ownRows(ranked).size(), 1U);
    // The pilot has now flown in two weeks and still has a single row on the board of all time.
    EXPECT_EQ(ownRows(server.Call("LeaderboardLogic:SeekDrGhostHistoryRank", "", userId).At("TopPlayers")).size(), 1U);
}

// No pilot's best of all time falls short of his run this week, the server's pilots' included,
// this week and the next.
TEST_F(DrGhostMethodsTest, NoBestOfAllTimeFallsShortOfTheWeeksRun) {
    const auto waves = [&](const char* board) {
        std::map<std::string, std::int32_t> byPilot;
        // The reply is held in a local so that its rows stay alive while the loop walks through
        // them.
        const auto reply = server.Call(board, "", userId);
        for (const engine::Value& row : *reply.At("TopPlayers").AsList())
            byPilot[(*row.AsList())[2].ToString()] = (*row.AsList())[5].ToInt32();
        return byPilot;
    };
    for (int week = 0; week < 2; ++week) {
        if (week > 0) {
            server.Clock().Advance(8LL * 24 * 3600 * 1000);
            // The chest of the week before still waits and would bar this week's start.
            ASSERT_EQ(server.Call("MapLogic:ReceiveDrGhostBox", "", userId).At("code").ToInt32(), 0);
        }
        ASSERT_EQ(Start().At("code").ToInt32(), 0);
        // The first week has 2 waves in 90 seconds, the second 3 in 97. The second run goes
        // further, so a best of all time left at 2 would fail the comparison below.
        ASSERT_EQ(Post(2 + week, 90 + 7 * week, "week-" + std::to_string(week)).At("code").ToInt32(), 0);
        const auto thisWeek = waves("LeaderboardLogic:SeekDrGhostWeekRank");
        const auto allTime = waves("LeaderboardLogic:SeekDrGhostHistoryRank");
        ASSERT_GE(thisWeek.size(), 6U) << "week " << week << ", all time " << allTime.size();
        for (const auto& [pilot, wave] : thisWeek) {
            const auto best = allTime.find(pilot);
            // Ends the test for a pilot missing from the other board, before the end iterator
            // would be read.
            ASSERT_NE(best, allTime.end()) << "week " << week << ": pilot " << pilot << " has no best";
            EXPECT_GE(best->second, wave) << "week " << week << ": pilot " << pilot;
        }
    }
}

} // namespace
