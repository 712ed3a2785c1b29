/*
 * Checks the log of a battle's events and the script that turns such a log into pay. The first
 * fixture starts a battle on the shared collector, feeds it kills, damage and weapon use, and
 * reads them back through the dictionary from CollectEvents. The second loads the packed Lua
 * script and hands it a status and reward rules as JSON text, so it needs no collector. Both use
 * the same short record keys, which is why the tests spell them out.
 */
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/script_state.h"
#include "game/battle/field/battle_events_collector.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace Zarn;

class BattleEventsCollectorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The collector is one shared instance that outlives a test, so it is StartBattle that
        // gives each test an empty log and a clock at second 0.
        log.StartBattle(GameMode::Map_Defence, TerrainName::HG, 3, "C01", std::nullopt);
    }
    BattleEventsCollector& log = BattleEventsCollector::Inst();

    // The reference points into the list the status holds, so a caller must keep the status in a
    // local for as long as it reads the events.
    const engine::ValueList& Events(const engine::ValueDict& status) { return *status.At("Events").AsList(); }
    std::int32_t Field(const engine::ValueList& events, std::size_t i, const char* key) {
        return events[i].AsDict()->At(key).ToInt32();
    }
};

TEST_F(BattleEventsCollectorTest, EventsCarryTheirSecondRoundedUpAndTheirValue) {
    log.AddEvent_UnitDestroy_AIPlane(4);
    // Ten frames of 0.02 s make 0.2 s, which rounds up to second 1, while the kill logged before
    // them stays at second 0.
    Frames(10, 0.02);
    log.AddEvent_UnitDestroy_RadarUnit(2);
    log.AddEvent_PassWave(1);
    // A win, a loss and a draw are stored as 1, -1 and 0, which the last three records check in
    // this order.
    log.AddEvent_MissionResult(GameResult::Win);
    log.AddEvent_MissionResult(GameResult::Lose);
    log.AddEvent_MissionResult(GameResult::Planish);

    const auto status = log.CollectEvents();
    const auto& events = Events(*status);
    ASSERT_EQ(events.Count(), 6u);
    EXPECT_EQ(Field(events, 0, "e"), 1);
    EXPECT_EQ(Field(events, 0, "t"), 0) << "an event at the start itself is second 0";
    EXPECT_EQ(Field(events, 0, "m"), 4);
    EXPECT_EQ(Field(events, 1, "e"), 2);
    EXPECT_EQ(Field(events, 1, "t"), 1) << "0.2 s after the start";
    EXPECT_EQ(Field(events, 2, "e"), 30);
    EXPECT_EQ(Field(events, 3, "m"), 1);
    EXPECT_EQ(Field(events, 4, "m"), -1);
    EXPECT_EQ(Field(events, 5, "m"), 0) << "a draw";
    // Lookups by key would pass in any order, so only the written text pins the order of the keys.
    EXPECT_EQ(engine::Json::Write(events[0]), R"({"e":1,"t":0,"m":4})") << "the record's key order";
}

TEST_F(BattleEventsCollectorTest, StatusHoldsThePlayerRecordAndStartsAfreshEachBattle) {
    log.ConsumeWeapon("C7", 1);
    log.ConsumeWeapon("C7", 1);
    // An empty weapon code must leave no entry at all, unlike the negative count on the next line,
    // which leaves an entry of 0.
    log.ConsumeWeapon("", 5);
    log.ConsumeWeapon("M2", -3);
    // The two hits add up to 150.7 and must read back as 150, so the fraction is cut; rounding
    // would give 151.
    log.OnOutputDamage(120.7f, DamageSource::Cannon);
    log.OnOutputDamage(30.0f, DamageSource::Missile);
    log.CritHit();
    log.PlayerPlaneDestroy();
    log.AddEvent_UnitDestroy_AAGun(1);

    const auto status = log.CollectEvents();
    std::vector<std::string> keys;
    for (const auto& [key, value] : *status)
        keys.push_back(key);
    // Comparing whole vectors checks the order of the keys as well as their names, so adding,
    // dropping or moving one fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"GameMode", "Seed", "Events", "MissionID", "PosID", "Players", "idMap",
                                              "Terrain", "Timestamp", "Time", "Offline"}));
    EXPECT_EQ(status->At("GameMode").ToString(), "Map_Defence");
    EXPECT_EQ(status->At("Terrain").ToString(), "HG");
    EXPECT_EQ(status->At("MissionID").ToInt32(), 3);
    EXPECT_TRUE(status->At("PosID").IsNone()) << "no map position";
    const auto player = status->At("Players").AsDict()->At("1").AsDict();
    EXPECT_EQ(player->At("pln").ToString(), "C01");
    const auto weapons = player->At("_w").AsDict();
    EXPECT_EQ(weapons->At("C7").ToInt32(), 2);
    EXPECT_EQ(weapons->At("M2").ToInt32(), 0) << "a negative count adds nothing but makes the entry";
    EXPECT_FALSE(weapons->Contains(""));
    EXPECT_EQ(player->At("_td").ToInt32(), 150);
    EXPECT_EQ(player->At("_c").ToInt32(), 1);
    EXPECT_EQ(player->At("_dc").ToInt32(), 1);
    EXPECT_EQ(player->At("c").ToInt32(), 2);

    // The status shares the live log until the next battle replaces it.
    log.AddEvent_UnitDestroy_AAGun(2);
    EXPECT_EQ(Events(*status).Count(), 2u);
    // Starting a battle has to put a new list in place rather than empty the old one, or the
    // status collected earlier would lose its two events.
    log.StartBattle(GameMode::Map_Duel, TerrainName::HL, 1, "C02", std::string("M3"));
    EXPECT_EQ(Events(*status).Count(), 2u) << "the earlier status keeps its own events";
    const auto next = log.CollectEvents();
    EXPECT_EQ(Events(*next).Count(), 0u);
    EXPECT_EQ(next->At("PosID").ToString(), "M3");
    EXPECT_EQ(next->At("Players").AsDict()->At("1").AsDict()->At("_w").AsDict()->Count(), 0u);
}

// The reward rules, run from the packed script as the game and the server run them.
class BattleResultScript : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(std::string(CW_BUILD_CONTENT_DIR) + "/lua/BattleResult.lua");
        // A fatal failure here ends SetUp, and the test body is then skipped instead of calling
        // into an empty script state.
        ASSERT_TRUE(file) << "the packed script";
        std::ostringstream text;
        text << file.rdbuf();
        script.Run(text.str(), "BattleResult");
    }
    // Small rules: planes and drones of AI id 1 and 4, guns of level 1, a level that scales by 2.
    static constexpr const char* kRules = R"({"kill":{"1":{"1":20,"4":33},"6":{"1":20,"4":33},"4":{"1":45}},)"
                                          R"("rScale":2,"rwd":{"gold":360,"diamond":5}})";
    // The script takes both arguments as text and answers in JSON text; the parsed dictionary is
    // returned by value, so it does not depend on the temporary it came from.
    engine::ValueDict calc(const std::string& status, const std::string& rules = kRules) {
        const engine::Value args[] = {engine::Value(status), engine::Value(rules)};
        return *engine::Json::Parse(script.Call("CalcBattleResult", args).ToString()).AsDict();
    }
    engine::ScriptState script;
};

TEST_F(BattleResultScript, PaysKillsAlwaysAndTheLevelsRewardOnlyForAWin) {
    // In the rules the outer key of a kill row matches an event's e and the inner key its m. Kind
    // 3 has no row in kRules, and the event of kind 50 with value 1 marks the win.
    const auto won = calc(R"({"GameMode":"Map_Defence","MissionID":2,"Events":[{"e":1,"t":3,"m":1},
        {"e":1,"t":9,"m":4},{"e":4,"t":12,"m":1},{"e":3,"t":13,"m":1},{"e":50,"t":20,"m":1}],"Players":{"1":{}}})");
    EXPECT_EQ(won.At("#Win").ToInt32(), 1);
    EXPECT_EQ(won.At("#KillPlaneCnt").ToInt32(), 2);
    EXPECT_EQ(won.At("vicGold").ToInt32(), 360);
    EXPECT_EQ(won.At("diamond").ToInt32(), 5);
    // The scale of 2 applies to each kill, giving 40 + 66 + 90 = 196, and the win adds an unscaled
    // 360 for 556 in all.
    EXPECT_EQ(won.At("gold").ToInt32(), 2 * 20 + 2 * 33 + 2 * 45 + 360) << "a kind without its row pays nothing";
    EXPECT_EQ(won.At("exp").ToInt32(), 30 + 6 * 2);
    EXPECT_EQ(won.At("ResType").ToString(), "Map");

    // The scale comes as the text "1.5" here and must still work as a number: 25 * 1.5 = 37.5,
    // paid as 37. The rules offer 360 for the level, but the loss withholds it.
    const auto lost = calc(R"({"GameMode":"Map_Defence","MissionID":2,"Events":[{"e":6,"t":3,"m":1},
        {"e":50,"t":20,"m":-1}]})",
                           R"({"kill":{"6":{"1":25}},"rScale":"1.5","rwd":{"gold":360}})");
    EXPECT_EQ(lost.At("#Win").ToInt32(), -1);
    EXPECT_EQ(lost.At("gold").ToInt32(), 37) << "each kill rounds down";
    EXPECT_EQ(lost.At("vicGold").ToInt32(), 0);
    EXPECT_FALSE(lost.Contains("diamond"));
    EXPECT_EQ(lost.At("exp").ToInt32(), 8);

    // One kill worth 9000 is cut to 5000, and the rules leave out both the scale and the level's
    // reward without causing an error.
    const auto capped =
        calc(R"({"GameMode":"Map_Defence","Events":[{"e":1,"t":1,"m":1}]})", R"({"kill":{"1":{"1":9000}}})");
    EXPECT_EQ(capped.At("gold").ToInt32(), 5000) << "kill gold has its ceiling; no level record scales by 1";

    const auto other = calc(R"({"GameMode":"DrGhost","Events":[]})");
    EXPECT_FALSE(other.Contains("ResType")) << "only the campaign's results name their kind";
    // Input of the wrong shape has to surface as a script error, not as a result that looks like a
    // battle with no pay.
    EXPECT_THROW(calc("[1]"), engine::ScriptError) << "a status that is no object";
    EXPECT_THROW(calc(R"({"GameMode":"Map_Defence","Events":[]})", "{}"), engine::ScriptError) << "no rules";

    // The two calls differ only in their first argument, so that number decides the index: 301
    // gives 0 and 1 gives 1.
    const engine::Value campaign[] = {engine::Value(301), engine::Value(2)};
    EXPECT_EQ(script.Call("GetEnterAnimIdx", campaign).ToInt32(), 0);
    const engine::Value versus[] = {engine::Value(1), engine::Value(2)};
    EXPECT_EQ(script.Call("GetEnterAnimIdx", versus).ToInt32(), 1);
}

// A duel's result page shows its score: the enemy planes downed against the player's planes lost.
TEST_F(BattleResultScript, ADuelScoresPlanesDownedAgainstPlanesLost) {
    // The first score counts the three kills of kind 1, and the second comes from the _dc of
    // player 1. The closing event of kind 50 adds to neither.
    const auto won = calc(R"({"GameMode":"Map_Duel","MissionID":1,"Events":[{"e":1,"t":8,"m":1},
        {"e":1,"t":30,"m":1},{"e":1,"t":52,"m":1},{"e":50,"t":52,"m":1}],"Players":{"1":{"_dc":2}}})");
    EXPECT_EQ(won.At("#TeammateScore").ToInt32(), 3);
    EXPECT_EQ(won.At("#OpponentScore").ToInt32(), 2);
    // With no kill in the log the score must still be present as 0, not left out.
    const auto lost = calc(R"({"GameMode":"Map_Duel","Events":[{"e":50,"t":20,"m":-1}],"Players":{"1":{"_dc":1}}})");
    EXPECT_EQ(lost.At("#TeammateScore").ToInt32(), 0);
    EXPECT_EQ(lost.At("#OpponentScore").ToInt32(), 1);
    // The same kind of kill and loss as in a duel is given here, so only the mode can be the
    // reason that no score appears.
    const auto defence = calc(R"({"GameMode":"Map_Defence","Events":[{"e":1,"t":3,"m":1}],"Players":{"1":{"_dc":1}}})");
    EXPECT_FALSE(defence.Contains("#TeammateScore")) << "only a duel keeps score";
}

// A territory battle the server settled because a side sent nobody: its data map, with no rules.
TEST_F(BattleResultScript, AQuickFinishedTerritoryBattleIsWonOrLostAndPaysNothing) {
    for (const bool won : {true, false}) {
        // The status has a Battle object in place of an event list and the rules are the JSON text
        // null. The script must settle this case before it demands rules, since an ordinary status
        // with empty rules throws.
        const auto result = calc(std::string(R"({"Battle":{"Territory":1005,"GameMode":51,"IsWin":)") +
                                     (won ? "true" : "false") + R"(,"IsAttacker":true}})",
                                 "null");
        // A loss is -1 and not 0, the value the collector writes for a draw.
        EXPECT_EQ(result.At("#Win").ToInt32(), won ? 1 : -1);
        EXPECT_EQ(result.At("#Territory").ToInt32(), 1005);
        EXPECT_EQ(result.At("gold").ToInt32(), 0);
        EXPECT_EQ(result.At("ResType").ToString(), "Territory");
    }
}

} // namespace
