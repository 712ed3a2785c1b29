/*
 * Runs the defence, blitz and duel controllers through whole missions without real units. Start()
 * puts the mode and level into the room and creates the controller, whose first frame begins the
 * mission; deaths and surrender are then faked by broadcasting the messages the controller listens
 * to. Outcomes are read from the controller's counters and from the shared battle event log. Level
 * tables are handed over as server config, so the numbers used in the tests are the ones set here.
 */
#include "engine/base/value_list.h"
#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_ctl_blitz.h"
#include "game/battle/modes/map_ctl_defence.h"
#include "game/battle/modes/map_ctl_duel.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Zarn;

/// A campaign controller on its own object in a room of its mode and level, with the level tables
/// given as text. No unit templates are loaded, so spawns create nothing; the controllers' own
/// counts and their single result are what these tests follow.
class MapModeControllersTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
        // Level 3 of defence and of blitz share the same amounts, three in the air and a target of
        // five, so the two tests differ only by controller. Time 0 means no limit.
        ConfigDataHelper::SetServerConfigData(
            "map_defence", std::string(R"({"3": {"aiLev": 4, "maxAiAmt": 3, "tgtAiAmt": 5, "rScale": "2",
                                               "time": 0, "rwd": "gold:420"}})"));
        ConfigDataHelper::SetServerConfigData(
            "map_blitz", std::string(R"({"3": {"aiLev": 4, "maxAiAmt": 3, "tgtAiAmt": 5, "rScale": "1",
                                             "time": 0, "rwd": "gold:420"}})"));
        // The two duel levels differ only in rvl: with 0 the player's first death ends the duel,
        // with 2 it goes on after two.
        ConfigDataHelper::SetServerConfigData(
            "map_duel",
            std::string(R"({"1": {"aiLev": 2, "aiID": "C02", "rvl": 0, "rScale": "1", "time": 240, "rwd": "gold:1"},
                                        "2": {"aiLev": 2, "aiID": "C02", "rvl": 2, "rScale": "1", "time": 240, "rwd": "gold:1"}})"));
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
        SceneTest::TearDown();
    }

    template <typename Controller>
    Controller& Start(GameMode mode, std::int32_t level) {
        // Mode and stage have to be set before the frame below, since the mission starts in that
        // frame with the level they select. The scene owns the returned controller, so the
        // reference is good only until its object is destroyed.
        GameRoomMgr::Inst()->SetGameMode(mode);
        GameRoomMgr::Inst()->Stage = level;
        auto& controller = engine::GameObject::Create("controller").AddComponent<Controller>();
        Frame(); // the first frame subscribes and starts the mission
        return controller;
    }

    /// The mission results written to the event log, in order (1 win, -1 loss).
    static std::vector<std::int32_t> Results() {
        std::vector<std::int32_t> results;
        for (const engine::Value& event : *BattleEventsCollector::Inst().CollectEvents()->At("Events").AsList())
            if (event.AsDict()->At("e").ToInt32() == BattleEventsCode::MissionResult)
                results.push_back(event.AsDict()->At("m").ToInt32());
        return results;
    }

    // The message carries no unit, so a kill can be reported although nothing was spawned.
    static void Kill() { Messenger<>::Broadcast("AIDestroy"); }
    // The cast rounds down, and the added frame makes sure the full time has passed: Seconds(3.2)
    // runs 64 + 1 frames, or 3.25 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.05) + 1, 0.05); }

    // As a member it is set before SetUp and restored after TearDown, so table loads in either see
    // the content folder.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(MapModeControllersTest, DefenceNeverCreatesMoreThanItsTargetAndWinsAtIt) {
    auto& defence = Start<MapCtl_Defence>(GameMode::Map_Defence, 3);
    ASSERT_TRUE(defence.IsFighting());
    Seconds(MapModeBasicCtl::FirstWaveDelay() + 0.5);
    EXPECT_EQ(defence.ExistAICnt(), 3) << "the first wave fills the sky";
    // Three are created at first. Kills 1 and 2 each bring a replacement, reaching the target of
    // 5; kills 3 and 4 bring none. One is then left, and killing it wins. The 3.2 s after each
    // kill give a replacement time to appear.
    for (int kill = 1; kill <= 4; ++kill) {
        Kill();
        Seconds(3.2);
    }
    EXPECT_EQ(defence.CreatedCnt(), 5) << "two replacements, then no more than the target";
    Kill();
    EXPECT_FALSE(defence.IsFighting());
    EXPECT_EQ(Results(), std::vector<std::int32_t>{1});
    Seconds(4.0);
    EXPECT_EQ(defence.CreatedCnt(), 5) << "nothing comes after the last kill";
}

TEST_F(MapModeControllersTest, BlitzKeepsReplacingUntilTheTarget) {
    auto& blitz = Start<MapCtl_Blitz>(GameMode::Map_Blitz, 3);
    Seconds(MapModeBasicCtl::FirstWaveDelay() + 0.5);
    for (int kill = 1; kill <= 4; ++kill) {
        Kill();
        Seconds(3.2);
        // Unlike defence, blitz goes past its target when creating: 3 at first plus 4 replacements
        // make 7, and it is the fifth kill that ends the mission.
        EXPECT_EQ(blitz.ExistAICnt(), 3) << "three stay in the air after kill " << kill;
    }
    Kill();
    EXPECT_EQ(blitz.Kills(), 5);
    EXPECT_EQ(Results(), std::vector<std::int32_t>{1});
}

TEST_F(MapModeControllersTest, OnlyTheFirstResultCountsAndSurrenderAlwaysLoses) {
    auto& defence = Start<MapCtl_Defence>(GameMode::Map_Defence, 3);
    // The surrender logs the loss and ends the fight. The death and the direct win call after it
    // must add nothing, or the list would hold more than one entry.
    Messenger<>::Broadcast("Surrender");
    Messenger<>::Broadcast("PlayerDestroy");
    defence.MissionCompleted();
    EXPECT_EQ(Results(), std::vector<std::int32_t>{-1});
    EXPECT_FALSE(defence.IsEnabled()) << "a finished controller stops its per-frame check";
}

TEST_F(MapModeControllersTest, ALevelWithoutTimeNeverTimesOut) {
    auto& defence = Start<MapCtl_Defence>(GameMode::Map_Defence, 3);
    Seconds(30.0);
    EXPECT_TRUE(defence.IsFighting());
    EXPECT_TRUE(Results().empty());
}

TEST_F(MapModeControllersTest, DuelScoresDeathsAndDecidesATimeoutByScore) {
    struct Case {
        int playerKills;
        int aiKills;
        std::int32_t result;
    };
    // A tie at 2:2 is a loss; the player has to be ahead, as at 3:2, to win on time.
    for (const Case& c : {Case{2, 2, -1}, Case{3, 2, 1}}) {
        // Each round begins its own battle, because Results() is expected to hold just this
        // round's result.
        BattleEventsCollector::Inst().StartBattle(GameMode::Map_Duel, TerrainName::HL, 2, "C01", std::nullopt);
        auto& duel = Start<MapCtl_Duel>(GameMode::Map_Duel, 2);
        for (int i = 0; i < c.playerKills; ++i)
            Kill();
        for (int i = 0; i < c.aiKills; ++i)
            Messenger<>::Broadcast("PlayerDestroy");
        EXPECT_EQ(MapCtl_Duel::GetPlayerScore(), c.playerKills);
        EXPECT_EQ(MapCtl_Duel::GetAiScore(), c.aiKills);
        EXPECT_TRUE(duel.IsFighting()) << "three lives each: nobody is out yet";
        // Called directly, so the test need not run through the level's 240 seconds.
        duel.Timeout();
        EXPECT_EQ(Results(), std::vector<std::int32_t>{c.result}) << c.playerKills << ":" << c.aiKills;
        // Destruction takes effect in the following frame, so the frame must run before the static
        // scores are read, and before the next round creates another controller.
        engine::Object::Destroy(&duel.GetGameObject());
        Frame();
        EXPECT_EQ(MapCtl_Duel::GetPlayerScore(), 0) << "no duel, no score";
    }
}

TEST_F(MapModeControllersTest, ADuelWithOneLifeEndsAtTheFirstDeath) {
    auto& duel = Start<MapCtl_Duel>(GameMode::Map_Duel, 1);
    Messenger<>::Broadcast("PlayerDestroy");
    EXPECT_FALSE(duel.IsFighting());
    EXPECT_EQ(Results(), std::vector<std::int32_t>{-1});
}

TEST_F(MapModeControllersTest, KillsAreLoggedByKindAndOnlyWhileFighting) {
    auto& defence = Start<MapCtl_Defence>(GameMode::Map_Defence, 3);
    auto count = [] {
        int kills = 0;
        for (const engine::Value& event : *BattleEventsCollector::Inst().CollectEvents()->At("Events").AsList())
            kills += event.AsDict()->At("e").ToInt32() == BattleEventsCode::UnitDestroy_AIPlane ? 1 : 0;
        return kills;
    };
    UnitManager& plane = engine::GameObject::Create("enemy").AddComponent<UnitManager>();
    plane.UnitType = UnitType::AIPlane;
    UnitManager& other = engine::GameObject::Create("other").AddComponent<UnitManager>();
    other.UnitType = UnitType::Etc;
    // The specific type says planes but the unit type is Etc, and the unit type is what decides
    // whether the kill is logged as a computer plane.
    other.SpecificType = SpecificType::Planes;
    Messenger<UnitManager*>::Broadcast("AIDestroyByMission", &plane);
    Messenger<UnitManager*>::Broadcast("AIDestroyByMission", &other);
    // A null unit must be ignored and not dereferenced.
    Messenger<UnitManager*>::Broadcast("AIDestroyByMission", nullptr);
    EXPECT_EQ(count(), 1) << "a computer plane is logged; a plane that is no computer plane is not";
    // Ends the fight, so the same plane that counted before is now ignored.
    defence.MissionFailed();
    Messenger<UnitManager*>::Broadcast("AIDestroyByMission", &plane);
    EXPECT_EQ(count(), 1) << "nothing counts after the end";
}

} // namespace
