/*
 * Covers how a battle ends, which units count as flag targets, the signing of a result, the
 * resolution scale and the battlefield clock. Much of the state is shared beyond a single test:
 * the Game scope of SGData, the GameRoomMgr instance and a static switch on BattlefieldMgr. The
 * fixtures therefore reset the saved data and the switch, and the tests set the room values they
 * depend on. The ending is reached through GameOver directly or through CalcGameResult_Local,
 * whose later steps play out over frames.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/field/level3.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;
using Scope = SGData::DataScope;

class BattleManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A return key left by another test would satisfy the HasKey checks, so the scope is
        // emptied here and again in TearDown.
        SGData::GetDataDic(Scope::Game).Clear();
        room = GameRoomMgr::Inst();
        manager = &engine::GameObject::Create("battle").AddComponent<BattleManager>();
    }
    void TearDown() override {
        SGData::GetDataDic(Scope::Game).Clear();
        SceneTest::TearDown();
    }
    GameRoomMgr* room = nullptr;
    BattleManager* manager = nullptr;
};

TEST_F(BattleManagerTest, GameOverRunsOnceAndNotesWhereTheHangarReturnsTo) {
    struct Case {
        GameMode mode;
        ActMode act;
        const char* key;
    };
    for (const Case& c : {Case{GameMode::PVP_1v1, ActMode::None, "BackFromPVPBattle"},
                          Case{GameMode::Map_Defence, ActMode::None, "DirectEnterMapUI"},
                          Case{GameMode::League_Group, ActMode::None, "DirectEnterChampionsLeague"}}) {
        SGData::GetDataDic(Scope::Game).Clear();
        room->SetGameMode(c.mode);
        room->ActMode = c.act;
        // The same manager ended the previous round, and GameOver does nothing on a finished
        // battle, so the flag must be lowered before each case.
        manager->SetIsFinished(false);
        int announced = 0;
        // It starts as true so that the check below also fails when the listener never runs.
        bool finishedWhenAnnounced = true;
        // The callback stays in a variable because the same object is passed to RemoveListener,
        // and it must be removed before the locals it captures by reference go out of scope.
        auto listener = Messenger<>::Callback([&] {
            ++announced;
            finishedWhenAnnounced = BattleManager::IsGameOver();
        });
        Messenger<>::AddListener("GameOver", listener);
        manager->GameOver();
        manager->GameOver();
        Messenger<>::RemoveListener("GameOver", listener);
        EXPECT_EQ(announced, 1) << c.key << ": a battle ends once";
        EXPECT_FALSE(finishedWhenAnnounced) << "listeners still see the battle running";
        EXPECT_TRUE(BattleManager::IsGameOver());
        EXPECT_TRUE(SGData::HasKey(c.key, Scope::Game)) << c.key;
    }
    // This reads what the last case left behind, so League_Group has to stay last in the list.
    EXPECT_EQ(SGData::Get("DirectEnterChampionsLeague", Scope::Game).ToInt32(), 102);
}

TEST_F(BattleManagerTest, AnOfflineBattleWithoutItsResultScriptStillEnds) {
    room->SetGameMode(GameMode::Map_Defence);
    FightTimeMgr::Inst()->Timing(100.0f);
    BattleEventsCollector::Inst().StartBattle(GameMode::Map_Defence, TerrainName::HL, 1, "C01", std::nullopt);
    engine::LogCapture log;
    // The result script is not loaded here, so the calculation yields no result object; that must
    // be logged and the battle marked finished all the same.
    manager->CalcGameResult_Local();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no result object"));
    EXPECT_TRUE(manager->IsFinished());
    ASSERT_NE(manager->BattleStatus(), nullptr);
    // The game-over flow posts the result as soon as its banner has made way for the result
    // page, whose reveal shows the chest the server's answer names; and only once.
    Frames(45, 0.05);
    ASSERT_TRUE(manager->BattleStatus()->Contains("extra_rgrc")) << "posted as the result page comes up";
    // The first check came after 45 * 0.05 = 2.25 s. Ten more seconds leave room for a second
    // post, which the value of 1 then rules out.
    Frames(200, 0.05);
    EXPECT_EQ(manager->BattleStatus()->At("extra_rgrc").ToInt32(), 1) << "the status went to the server once";
    EXPECT_FALSE(manager->BattleStatus()->Contains("ResType"));
}

TEST_F(BattleManagerTest, FlagTargetsDependOnTheMode) {
    UnitManager& unit = engine::GameObject::Create("unit").AddComponent<UnitManager>();
    unit.SpecificType = SpecificType::BalloonBomb;
    // In this mode the balloon type alone is enough, before the test sets any UnitFlag.
    room->SetGameMode(GameMode::CLG_BB);
    EXPECT_TRUE(BattleManager::IsFlagTarget(&unit));
    EXPECT_FALSE(BattleManager::IsFlagTarget(nullptr));
    room->SetGameMode(GameMode::Map_Sweep);
    EXPECT_FALSE(BattleManager::IsFlagTarget(&unit));
    unit.UnitFlag = 1;
    EXPECT_TRUE(BattleManager::IsFlagTarget(&unit));
    // The unit now has both the balloon type and the flag, so this mode has to ignore the two of
    // them.
    room->SetGameMode(GameMode::Map_Defence);
    EXPECT_FALSE(BattleManager::IsFlagTarget(&unit));
}

// The number joins as its decimal text and nothing separates the parts, so the digest is taken
// over {}g7h.
TEST(BattleManagerSign, IsTheDigestOfTheFourTextsInOrder) {
    // MD5 of "{}" "g" "7" "h" joined.
    EXPECT_EQ(BattleManager::Sign("{}", "g", 7, "h"), "be63ea6b597009bd946dadebec6f31e8");
}

// For PY each setting from 0 to 2 adds 0.05, starting at 0.75. HL and DXG lie 0.1 above PY at the
// same setting, and XS with 7 checks a setting beyond those three.
TEST(Level3Scale, FollowsTheFrameRateSettingAndTheTerrain) {
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::PY, 0), 0.75f);
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::PY, 1), 0.8f);
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::PY, 2), 0.85f);
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::HL, 0), 0.85f);
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::DXG, 1), 0.9f);
    EXPECT_FLOAT_EQ(Level3::ResolutionScale(TerrainName::XS, 7), 1.0f);
}

class BattlefieldMgrTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        field = &engine::GameObject::Create("field").AddComponent<BattlefieldMgr>();
        // The switch is static and survives the component, so a test that trips it would otherwise
        // change the clock of the next one.
        BattlefieldMgr::UseMyServerTimestamp = false;
    }
    BattlefieldMgr* field = nullptr;
};

TEST_F(BattlefieldMgrTest, TheClockStepsInWholeSecondsAndTheTimeLeftNeverGoesBelowZero) {
    EXPECT_EQ(field->GameTime(), 0) << "before the clock is set";
    // Times are in milliseconds. After 1.9 s only one whole second has been added to 60000, and
    // the second one counts once the frames add up to 2.0 s.
    field->SetGameTime(60000);
    Frames(95, 0.02);
    EXPECT_EQ(field->GameTime(), 61000) << "1.9 s later";
    Frames(5, 0.02);
    EXPECT_EQ(field->GameTime(), 62000);

    GameRoomMgr& room = *GameRoomMgr::Inst();
    room.MaxGameTime = 0;
    EXPECT_EQ(field->LeftTime(), -1) << "no time limit";
    room.MaxGameTime = 180000;
    // The limit in overtime is 180000 + 60000 = 240000, so 40000 is left at 200000. At 300000 the
    // difference is -60000 and is held at 0, which keeps it apart from the -1 that means no limit.
    room.OvertimeTime = 60000;
    field->InOvertime = true;
    field->SetGameTime(200000);
    EXPECT_EQ(field->LeftTime(), 40000);
    field->SetGameTime(300000);
    EXPECT_EQ(field->LeftTime(), 0);
}

TEST_F(BattlefieldMgrTest, AClockSkewOverFiveSecondsSwitchesToTheOwnClock) {
    // Offline the relay's own timestamp is 0.
    field->CheckServerTimestamp(5000);
    EXPECT_FALSE(BattlefieldMgr::UseMyServerTimestamp);
    engine::LogCapture log;
    // The limit itself is still accepted, so 5000 leaves the clock alone and 5001 is the first
    // value to switch it.
    field->CheckServerTimestamp(5001);
    EXPECT_TRUE(BattlefieldMgr::UseMyServerTimestamp);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Room 客户端时间和服务端时间相差巨大"));
    BattlefieldMgr::UseMyServerTimestamp = false;
}

TEST_F(BattlefieldMgrTest, ActiveHashCodesAndEventsOfTheWrongKind) {
    field->OnEvent(0, engine::Value(std::uint8_t{4}), 0);
    // Reporting 4 twice must not count twice: the single event of code 1 below is enough to make
    // it inactive, and 6 stays as it was.
    field->OnEvent(0, engine::Value(std::uint8_t{4}), 0);
    field->OnEvent(0, engine::Value(std::uint8_t{6}), 0);
    EXPECT_FALSE(field->IsInactive(4));
    field->OnEvent(1, engine::Value(std::uint8_t{4}), 0);
    EXPECT_TRUE(field->IsInactive(4));
    EXPECT_FALSE(field->IsInactive(6));
    engine::LogCapture log;
    // Text in place of the byte must be reported and dropped rather than throw out of the event
    // handler.
    field->OnEvent(0, engine::Value("four"), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "wrong kind"));
    EXPECT_EQ(field->GetUnit(0), nullptr);
}

} // namespace
