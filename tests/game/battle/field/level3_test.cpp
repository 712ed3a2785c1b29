/*
 * Checks that a terrain scene which builds no terrain leads back to the hangar instead of leaving
 * the player on the transition screen. Small builders are registered under the scene names, and
 * loading Level3 starts the script that brings in the others over the following frames. The room's
 * terrain name selects the terrain scene, and the static NextLevel says where the transition
 * leads, so both are set before the load.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/field/level3.h"
#include "game/battle/net/game_room_mgr.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;
using engine::SceneManager;

// The transition scene with its script, a battle scene with its battlefield manager, and a terrain
// scene that builds no terrain, as one whose data is missing does.
class Level3Test : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SceneManager::Register("Level3",
                               [](engine::Scene) { engine::GameObject::Create("Level3").AddComponent<Level3>(); });
        SceneManager::Register("Level4", [](engine::Scene) {
            engine::GameObject::Create("BattlefieldMgr").AddComponent<BattlefieldMgr>();
        });
        // The name has to match the terrain set on the room below, because that is the scene the
        // transition asks for.
        SceneManager::Register("HL", [](engine::Scene) { engine::GameObject::Create("HL"); });
        GameRoomMgr::Inst()->SetTerrainName(TerrainName::HL);
        GameRoomMgr::Inst()->SetGameMode(GameMode::Map_Defence);
    }
    void TearDown() override {
        SceneTest::TearDown();
        // Registrations and NextLevel are not tied to a scene, so they are put back by hand; the
        // test leaves NextLevel pointing at the hangar.
        for (const char* name : {"Level3", "Level4", "HL"})
            SceneManager::Unregister(name);
        Level3::NextLevel = Level3::kBattleScene;
    }
};

TEST_F(Level3Test, ATerrainThatFailsToLoadSendsThePlayerBackInsteadOfWaitingForGood) {
    engine::LogCapture log;
    Level3::NextLevel = Level3::kBattleScene;
    SceneManager::LoadScene("Level3");
    // These frames make 2.4 s, in which the failure has to be noticed and the way back begun.
    Frames(120, 0.02);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "the terrain scene HL failed to load"));
    EXPECT_EQ(Level3::NextLevel, Level3::kHangarScene) << "on the way back to the hangar";
    EXPECT_FALSE(SceneManager::GetSceneByName("Level4").IsLoaded()) << "the battle scene is gone";
    EXPECT_FALSE(GameRoomMgr::Inst()->GameStarted) << "the room was reset on the way back";
}

} // namespace
