/*
 * Checks that game functions open once the player's level reaches the threshold set in the miscCfg
 * table. The tests write the table text first and then ask GameFuncMgr, either with an explicit
 * level or through the level held by UserProfile. That profile is a shared singleton, so the test
 * that changes its level resets it before and after.
 */
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/act_mode.h"
#include "tests/game/data/tables/config_fixture.h"

namespace {

using Zarn::ActMode;
using Zarn::GameFuncMgr;

class GameFuncMgrTest : public testing_support::ConfigFixture {};

TEST_F(GameFuncMgrTest, OpenFromTheThresholdOn) {
    WriteConfig("miscCfg", R"({"Unlock1v1": 3, "UnlockShopLimit": 0, "UnlockActC": 5, "UnlockActS": 20,
                               "UnlockColSato": 300})");
    EXPECT_FALSE(GameFuncMgr::IsPvp1Opened(2));
    EXPECT_TRUE(GameFuncMgr::IsPvp1Opened(3));
    EXPECT_TRUE(GameFuncMgr::IsShopOpened(1));
    // Before the first reply the level is -1, which opens nothing, even at threshold 0.
    EXPECT_FALSE(GameFuncMgr::IsShopOpened(-1));
    // ActMode::None gives the same 5 as C_2v2, both from UnlockActC, while S_2v2 answers by
    // UnlockActS: 19 stays shut and 20 opens.
    EXPECT_EQ(GameFuncMgr::ChallengeLev(ActMode::None), 5);
    EXPECT_EQ(GameFuncMgr::ChallengeLev(ActMode::C_2v2), 5);
    EXPECT_FALSE(GameFuncMgr::IsUnlockCommonPayActivity(ActMode::S_2v2, 19));
    EXPECT_TRUE(GameFuncMgr::IsUnlockCommonPayActivity(ActMode::S_2v2, 20));
    EXPECT_TRUE(GameFuncMgr::IsUnlockColSato(300));
    EXPECT_FALSE(GameFuncMgr::IsUnlockColSato(299));
}

// The forms without an argument read the player's level at every question, so a level-up opens
// a function at once.
TEST_F(GameFuncMgrTest, TheProfileFormsFollowThePlayersLevel) {
    WriteConfig("miscCfg", R"({"Unlock4v4": 5, "UnlockLabLimit": 8})");
    Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    user.Reset();
    EXPECT_FALSE(GameFuncMgr::IsPvp4Opened()) << "no level before the first reply";
    user.SetLevel(5);
    EXPECT_TRUE(GameFuncMgr::IsPvp4Opened());
    EXPECT_FALSE(GameFuncMgr::IsLabOpened());
    user.SetLevel(8);
    EXPECT_TRUE(GameFuncMgr::IsLabOpened());
    user.Reset();
}

TEST_F(GameFuncMgrTest, ANewTableTextChangesTheAnswersAtOnce) {
    WriteConfig("miscCfg", R"({"UnlockLabLimit": 10})");
    EXPECT_FALSE(GameFuncMgr::IsLabOpened(5));
    Zarn::ConfigDataHelper::SetServerConfigData("miscCfg", R"({"UnlockLabLimit": 5})");
    // Drops the table built from the first text, so that the next question reads the new one and
    // level 5 meets the lowered threshold.
    Zarn::CfgDataCollection::UnloadAll();
    EXPECT_TRUE(GameFuncMgr::IsLabOpened(5));
}

} // namespace
