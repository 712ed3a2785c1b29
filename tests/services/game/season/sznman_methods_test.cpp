/*
 * Drives the season manual through its public calls: refreshing the season, claiming level
 * rewards, buying levels and starting plane trials. The tests start ten hours into a fresh season,
 * and TryRefreshSeason has to move the record to that season before claims and purchases are
 * accepted. Score comes from simulated battles or from purchases, and results are read back from
 * the stored record. Time passes only when a test advances the clock, which is what opens further
 * levels and ends the season.
 */
#include "services/game/missions/progress_feed.h"
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/season_calendar.h"
#include "services/support/game_pilot.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "services/game/player_store.h"
#include "services/net/http_message.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GamePilot;
using testing_support::TestServer;
using Zarn::Services::SeasonCalendar;
namespace Codes = Zarn::Services::SznManCodes;

constexpr std::int64_t kDay = 86400;

/// Moves the server's clock to the start of the next season plus `seconds`; answers its id.
int ToNextSeason(TestServer& server, std::int64_t seconds) {
    // Works from the current clock, so a second call goes on to the season after. The distance is
    // computed in seconds and handed over in milliseconds.
    const double now = static_cast<double>(server.Clock().NowSeconds());
    const int next = SeasonCalendar::SeasonIdAt(now) + 1;
    server.Clock().Advance(static_cast<std::int64_t>((SeasonCalendar::SeasonStart(next) + seconds - now) * 1000));
    return next;
}

engine::ValueDict Manual(GamePilot& pilot) {
    const auto root = engine::Json::Parse(pilot.Stored().At("SznMan").ToString()).AsDict();
    return root ? *root : engine::ValueDict();
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.At("code").ToInt32();
}

/// Battles as the battle payers tell the progress feed of them.
void Fly(TestServer& server, GamePilot& pilot, bool won, int count) {
    const std::string userId = pilot.UserId();
    // The player is loaded once, all battles are reported on that one call, and the player is
    // saved once at the end, so the score of several battles adds up on the same copy.
    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        Zarn::Services::PlayerStore store(context.Database());
        auto player = store.Find(userId);
        ASSERT_TRUE(player);
        const Zarn::Services::HttpRequest none;
        Zarn::Services::GameCall call(context, none, "OnlineBattleResult", {}, userId);
        call.SetPlayer(std::move(*player));
        for (int i = 0; i < count; ++i)
            Zarn::Services::ProgressFeed::BattleFinished(call, {1, won, 0, 0});
        store.Save(call.Player());
    });
}

class SznManMethods : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten in the morning of a season's first day, a Monday, for a pilot of the planning zone.
        season = ToNextSeason(server, 10 * 3600);
        pilot.Seed("Level", 10);
        pilot.Seed("Zoom", 8 * 3600);
        pilot.Seed("Diamond", 1000);
    }

    TestServer server;
    GamePilot pilot{server};
    int season = 0;
};

TEST_F(SznManMethods, AFreeRewardIsPaidOnceOnlyWhenReachedInTheRunningSeason) {
    // A record of no season claims nothing until the page asks for the running one.
    EXPECT_EQ(Code(pilot.Call("SznManLogic:ReceiveSznManLevReward", "1,0")), Codes::kOtherSeason);
    // This is the step that ties the record to the running season. Without it the claims below
    // would keep getting the refusal seen above.
    ASSERT_EQ(Code(pilot.Call("SznManLogic:TryRefreshSeason", "")), 0);
    EXPECT_EQ(Manual(pilot).At("id").ToInt32(), season);

    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const auto claim = pilot.Call("SznManLogic:ReceiveSznManLevReward", "1,0");
    ASSERT_EQ(Code(claim), 0) << claim.At("errorMsg").ToString();
    EXPECT_TRUE(claim.Contains("SznMan"));
    // The free reward of level 1 is worth 450 gold, and the same sum is checked again after the
    // refusals to show that none of them paid.
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 450);
    // Claims are kept per level: the key is the level, here 1, and its value marks the free reward
    // as taken.
    EXPECT_EQ(engine::Json::Write(Manual(pilot).At("recLev")), R"({"1":1})");

    // A code of -1 in this table stands for any refusal, used where the arguments themselves are
    // malformed. The other rows pin the exact code. Row "2,1" is both unreached and without
    // privilege, and the privilege is what gets reported. Level 1 has no reward on the paid track,
    // so "1,1" does not exist at all.
    const struct {
        const char* args;
        std::int32_t code;
    } refused[] = {
        {"1,0", Codes::kReceived},
        {"2,0", Codes::kNotReached},
        {"1,1", Codes::kNoSuchReward},
        {"2,1", Codes::kNoPrivilege},
        {"0,0", Codes::kNoSuchReward},
        {"51,0", Codes::kNoSuchReward},
        {"-3,0", Codes::kNoSuchReward},
        {"1,2", -1},
        {R"("1",0)", -1},
    };
    for (const auto& probe : refused) {
        const std::int32_t code = Code(pilot.Call("SznManLogic:ReceiveSznManLevReward", probe.args));
        if (probe.code == -1)
            EXPECT_NE(code, 0) << probe.args;
        else
            EXPECT_EQ(code, probe.code) << probe.args;
    }
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + 450);

    // Battles raise the score: three wins reach level 2, whose free reward then pays.
    Fly(server, pilot, true, 3);
    Fly(server, pilot, false, 1);
    // Wins and losses both add score, three of one and one of the other here, while the daily
    // counter below takes the wins alone.
    EXPECT_EQ(Manual(pilot).At("sc").ToInt32(),
              3 * Zarn::Services::SznManRecord::kWinScore + Zarn::Services::SznManRecord::kLossScore);
    EXPECT_EQ(Manual(pilot).At("dwc").ToInt32(), 3);
    ASSERT_EQ(Code(pilot.Call("SznManLogic:ReceiveSznManLevReward", "2,0")), 0);
    // Levels 1 and 2 have been claimed singly and no further free reward is reached, so claiming
    // all finds nothing and says so with a code of its own.
    EXPECT_EQ(Code(pilot.Call("SznManLogic:ReceiveAllSznManLevReward", "")), Codes::kNothingToClaim);
}

TEST_F(SznManMethods, ALevelIsBoughtForDiamondsWithinTheDaysLimitOnly) {
    ASSERT_EQ(Code(pilot.Call("SznManLogic:TryRefreshSeason", "")), 0);
    // A Monday start opens two levels on the first day.
    const auto bought = pilot.Call("SznManLogic:PurchaseLevel", "");
    ASSERT_EQ(Code(bought), 0) << bought.At("errorMsg").ToString();
    // One level costs 60 diamonds, so 1000 becomes 940. The refused second purchase below must
    // leave that sum alone.
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 940);
    // The list counts from zero, so index 1 is level 2: a purchase lifts the score exactly to that
    // level's threshold.
    EXPECT_EQ(Manual(pilot).At("sc").ToInt32(), SeasonCalendar::Levels(season)[1].score);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:PurchaseLevel", "")), Codes::kDayLimit);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 940);

    // A day later the limit has moved on and one more level can be bought, which makes level 3
    // after two purchases.
    server.Clock().Advance(kDay * 1000);
    ASSERT_EQ(Code(pilot.Call("SznManLogic:PurchaseLevel", "")), 0);
    // Both free rewards of the open levels at once, each once.
    ASSERT_EQ(Code(pilot.Call("SznManLogic:ReceiveAllSznManLevReward", "")), 0);
    EXPECT_EQ(engine::Json::Write(Manual(pilot).At("recLev")), R"({"1":1,"2":1,"3":1})");

    // With 59 diamonds the pilot is one short of the price. Another day passes first, as the limit
    // refused a second purchase on the first day.
    pilot.Seed("Diamond", 59);
    server.Clock().Advance(kDay * 1000);
    EXPECT_NE(Code(pilot.Call("SznManLogic:PurchaseLevel", "")), 0);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), 59);
    // The diamonds are restored together with the low level, so that the pilot's level is what
    // refuses and not his purse.
    pilot.Seed("Level", 2);
    pilot.Seed("Diamond", 1000);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:PurchaseLevel", "")), Codes::kLocked);
}

TEST_F(SznManMethods, ANewSeasonEndsTheOldRecordAndItsTrialsAndThePageRecordFollowsIt) {
    ASSERT_EQ(Code(pilot.Call("SznManLogic:TryRefreshSeason", "")), 0);
    const std::string theme = SeasonCalendar::ThemePlaneList(season)[0];
    // Arguments are sent as JSON, so the plane's name needs its own quotation marks.
    const std::string args = "\"" + theme + "\"";
    // A trial opens at the pilot level its plane's class asks.
    pilot.Seed("Level", 1);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:StartExperiencePlane", args)), Codes::kLocked);
    pilot.Seed("Level", 60);
    ASSERT_EQ(Code(pilot.Call("SznManLogic:StartExperiencePlane", args)), 0);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:StartExperiencePlane", args)), Codes::kNoTrial);
    // The second start of the same plane and a plane outside the season's offer get the same
    // answer, that there is no trial to start.
    EXPECT_EQ(Code(pilot.Call("SznManLogic:StartExperiencePlane", R"("C01")")), Codes::kNoTrial);
    const auto seen = pilot.Call("SyncPageRecord", R"("SMO")");
    ASSERT_EQ(Code(seen), 0);
    EXPECT_EQ(seen.At("PageRecord").AsDict()->At("SMO").ToInt32(), season);
    // One win gives the old record a score, so the zero checked after the change of season shows a
    // real reset.
    Fly(server, pilot, true, 1);

    // The season ends: its record refuses until it is moved on, then starts afresh.
    ToNextSeason(server, 3600);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:ReceiveSznManLevReward", "1,0")), Codes::kOtherSeason);
    EXPECT_EQ(Code(pilot.Call("SznManLogic:PurchaseLevel", "")), Codes::kOtherSeason);
    ASSERT_EQ(Code(pilot.Call("SznManLogic:TryRefreshSeason", "")), 0);
    const engine::ValueDict manual = Manual(pilot);
    EXPECT_EQ(manual.At("id").ToInt32(), season + 1);
    EXPECT_EQ(manual.At("sc").ToInt32(), 0);
    EXPECT_EQ(engine::Json::Write(manual.At("expPln")), "{}");
    // The dictionary keeps its insertion order, and a renewed record must still begin with its id.
    EXPECT_EQ(manual.Keys().front(), "id");
    // A second ask changes nothing.
    EXPECT_FALSE(pilot.Call("SznManLogic:TryRefreshSeason", "").Contains("SznMan"));
}

} // namespace
