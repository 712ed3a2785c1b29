/*
 * Takes battle activities through their whole course: join, fly battles, receive stages and chest,
 * join again. The opening hours depend on the weekday and the hour, so each test first moves the
 * server's clock to a Monday and works in offsets from it. Joins and claims go through the pilot's
 * calls, while battles are counted by calling the battle counter on the server thread with the
 * stored player and saving it afterwards. Both sides meet in the stored activity record, which the
 * tests read back together with the gold.
 */
#include "services/game/missions/battle/activity_battles.h"
#include "services/support/game_pilot.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "services/game/player_store.h"
#include "services/net/http_message.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;

// In seconds, whereas the clock is advanced in milliseconds; hence the factor of 1000 in
// ToNextMonday.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
// 2024-01-01 was a Monday.
constexpr std::int64_t kMonday = 1704067200;

/// Moves the server's clock on to the next Monday at 00:00 UTC, plus `seconds`.
void ToNextMonday(TestServer& server, std::int64_t seconds) {
    const std::int64_t now = server.Clock().NowSeconds();
    // Whole weeks since the reference Monday, plus one. From Thursday 1704326400 the quotient is 0
    // and the result is 1704672000, a week after the reference. At exactly Monday midnight it
    // moves on a full week, so the clock never goes back.
    const std::int64_t monday = kMonday + ((now - kMonday) / kWeek + 1) * kWeek;
    server.Clock().Advance((monday + seconds - now) * 1000);
}

engine::ValueDict Record(GamePilot& pilot, const char* activity) {
    // The profile must already hold the activity field as a JSON object, so this is read after a
    // join.
    const auto root = engine::Json::Parse(pilot.Stored().At("ActivityMode").ToString()).AsDict();
    const engine::Value* run = root->Find(activity);
    // An activity without a run gives an empty record. The result is a copy and does not follow
    // later battles.
    return run != nullptr && run->AsDict() ? *run->AsDict() : engine::ValueDict();
}

/// Battles of the activity, as the battle room's pay counts them.
void Fly(TestServer& server, GamePilot& pilot, std::int32_t gameMode, std::int32_t actMode, bool won, int count) {
    // Fetched before entering the server thread, so the lambda needs no call on the pilot.
    const std::string userId = pilot.UserId();
    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        Zarn::Services::PlayerStore store(context.Database());
        auto player = store.Find(userId);
        // A failed ASSERT leaves just this lambda: the failure is recorded, but the test body goes
        // on.
        ASSERT_TRUE(player);
        const Zarn::Services::HttpRequest none;
        Zarn::Services::GameCall call(context, none, "OnlineBattleResult", {}, userId);
        // The player is moved into the call, so from here on the counted state is the one in
        // call.Player().
        call.SetPlayer(std::move(*player));
        for (int i = 0; i < count; ++i)
            Zarn::Services::ActivityBattles::CountBattle(call, gameMode, actMode, won);
        // The battles are counted on the loaded player in memory; without this save the later
        // calls would not see them.
        store.Save(call.Player());
    });
}

TEST(BattleActivityMethods, ATierRunIsJoinedFreeCountsItsBattlesAndPaysItsChestOnce) {
    TestServer server;
    GamePilot pilot(server);
    pilot.Seed("Level", 12);
    // Monday noon: the C tier's window is open, the B tier's is not.
    ToNextMonday(server, 12 * 3600);
    EXPECT_EQ(pilot.Call("MapLogic:JoinCommonPayActivity", R"("B_2v2")").At("code").ToInt32(), -52101);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto join = pilot.Call("MapLogic:JoinCommonPayActivity", R"("C_2v2")");
    ASSERT_EQ(join.At("code").ToInt32(), 0) << join.At("errorMsg").ToString();
    EXPECT_TRUE(join.Contains("ActivityMode"));
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold);
    EXPECT_EQ(Record(pilot, "C_2v2").At("st").ToInt32(), 1);
    // The codes follow the state of the run: -52102 while it is under way, -52103 further down
    // when it has ended with its chest waiting, and -52104 when there is no chest to receive.
    EXPECT_EQ(pilot.Call("MapLogic:JoinCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), -52102);
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), -52104);

    // Two wins, then three losses end the run; a battle after the limit counts no more.
    Fly(server, pilot, 2, 1, true, 2);
    Fly(server, pilot, 2, 1, false, 4);
    // This win has another game mode and comes after the run has ended, so the count of wins stays
    // at 2.
    Fly(server, pilot, 1, 1, true, 1);
    EXPECT_EQ(Record(pilot, "C_2v2").At("suc").ToInt32(), 2);
    EXPECT_EQ(Record(pilot, "C_2v2").At("fai").ToInt32(), 3);
    EXPECT_EQ(pilot.Call("MapLogic:JoinCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), -52103);

    const auto chest = pilot.Call("MapLogic:ReceiveCommonPayActivity", R"("C_2v2")");
    ASSERT_EQ(chest.At("code").ToInt32(), 0) << chest.At("errorMsg").ToString();
    // Level 2 of the C tier's chest: 600 gold.
    EXPECT_NE(chest.At("TempChestContent").ToString().find("\"JB\":600"), std::string::npos);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 600);
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), -52104);

    // The day's free join is used: the next run costs the ticket.
    ASSERT_EQ(pilot.Call("MapLogic:JoinCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), 0);
    // The chest's 600 less the ticket of 500 leaves the pilot 100 above the starting gold.
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 600 - 500);
    // Two joins were accepted since noon; the refused ones in between are not counted.
    EXPECT_EQ(Record(pilot, "C_2v2").At("rpt").ToInt32(), 2);
    EXPECT_EQ(Record(pilot, "C_2v2").At("djc").ToInt32(), 2);
}

TEST(BattleActivityMethods, ALowPilotCannotJoinAndTheGuidesJoinIsOnlyAFreeOne) {
    TestServer server;
    GamePilot pilot(server);
    ToNextMonday(server, 12 * 3600);
    pilot.Seed("Level", 1);
    EXPECT_EQ(pilot.Call("MapLogic:JoinCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), -52105);
    pilot.Seed("Level", 12);
    ASSERT_EQ(pilot.Call("MapLogic:JoinCommonPayActivityInTutorial", R"("C_2v2")").At("code").ToInt32(), 0);
    // Three losses end the run without a win, and the chest is still due; receiving it clears the
    // way for another join.
    Fly(server, pilot, 2, 1, false, 3);
    ASSERT_EQ(pilot.Call("MapLogic:ReceiveCommonPayActivity", R"("C_2v2")").At("code").ToInt32(), 0);
    // The day's free join is used up, and this call refuses where the ordinary join would charge
    // the ticket.
    EXPECT_EQ(pilot.Call("MapLogic:JoinCommonPayActivityInTutorial", R"("C_2v2")").At("code").ToInt32(), -52106);
}

TEST(BattleActivityMethods, ALimitedTimeRunPaysItsStagesOnceAndItsChestInTheGraceTime) {
    TestServer server;
    GamePilot pilot(server);
    // 07:00 is announced, not open; 09:00 is open until 22:00.
    ToNextMonday(server, 7 * 3600);
    EXPECT_EQ(pilot.Call("MapLogic:JoinLTAct", R"("CLG_SC")").At("code").ToInt32(), -52101);
    server.Clock().Advance(2 * 3600 * 1000);
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto join = pilot.Call("MapLogic:JoinLTAct", R"("CLG_SC")");
    ASSERT_EQ(join.At("code").ToInt32(), 0) << join.At("errorMsg").ToString();
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold);

    // Stage 2 needs two wins and none is flown yet. The same code later answers a stage received
    // before and stage 4, which two wins do not reach.
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveLTActStageReward", R"("CLG_SC",2)").At("code").ToInt32(), -52108);
    Fly(server, pilot, 63, 0, true, 2);
    Fly(server, pilot, 63, 0, false, 1);
    ASSERT_EQ(pilot.Call("MapLogic:ReceiveLTActStageReward", R"("CLG_SC",2)").At("code").ToInt32(), 0);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 800);
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveLTActStageReward", R"("CLG_SC",2)").At("code").ToInt32(), -52108);
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveLTActStageReward", R"("CLG_SC",4)").At("code").ToInt32(), -52108);
    // The period is open and the run is short of its limits, so there is no chest yet.
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveLTActBoxReward", R"("CLG_SC")").At("code").ToInt32(), -52104);

    // The period ends at 22:00 with the run short of its limits: its chest waits an hour.
    server.Clock().Advance(13 * 3600 * 1000 + 30 * 60 * 1000);
    const auto chest = pilot.Call("MapLogic:ReceiveLTActBoxReward", R"("CLG_SC")");
    ASSERT_EQ(chest.At("code").ToInt32(), 0) << chest.At("errorMsg").ToString();
    // 800 for stage 2 and 800 for the chest, 1600 in all.
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 800 + 800);
    EXPECT_EQ(pilot.Call("MapLogic:ReceiveLTActBoxReward", R"("CLG_SC")").At("code").ToInt32(), -52104);
}

} // namespace
