/*
 * Checks what the hangar does on arrival with a player's earlier battle group, depending on a
 * stored failure flag and the current group. Each test prepares one of these states, makes the
 * same call, and then looks at which page is open and which state the tutorial guides were given.
 */
#include "engine/base/json.h"
#include "game/data/local/sg_data.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/level2.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Realtime::GroupMgr;
using ZarnGUI::PageMgr;

// Registers the pages the call may open and builds the realtime objects it consults. The stored
// data is process-wide, so it is cleared before the base fixture is taken down.
class RetainBattleGroupTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        AddPage("ConfirmPage", "DialogPage");
        AddPage("SocialPage", "SocialPage");
        AddPage("Social_Group", "FuncLockPage");
        AddPage("LockPage", "FuncLockPage");
        engine::GameObject& realtime = engine::GameObject::Create("Realtime");
        realtime.AddComponent<Realtime::Realtime>();
        // This id matches the "mid" of the group built in the second test, which makes the player
        // a member of that group.
        realtime.AddComponent<Realtime::RealtimeMgr>().ClientId = "me";
        realtime.AddComponent<GroupMgr>();
        // Starting at 0 keeps both outcomes visible, since the tests expect 1 when the guides may
        // start and -1 when they must wait.
        TutorialUtils::GroupRoomState = 0;
    }
    void TearDown() override {
        SGData::ClearAll();
        SpendingFixture::TearDown();
    }
};

// A player whose reputation kept him out of his battle group is told once, in the hangar; the
// hangar's guides may start then.
TEST_F(RetainBattleGroupTest, APlayerLeftOutOfHisGroupIsToldWhyOnce) {
    // The flag is all that marks the failure: no group is set here, so the social page must stay
    // closed.
    SGData::Put("GroupRetainFail", engine::Value(1), SGData::DataScope::Game);
    Level2::RetainBattleGroup(true);
    ASSERT_TRUE(PageMgr::IsPageActive("ConfirmPage"));
    // The cast gives access to the title and message; the assertion after it stops the test before
    // a null pointer could be used.
    auto* dialog = dynamic_cast<ZarnGUI::DialogPage*>(PageMgr::GetExistedPage("ConfirmPage"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), LanguageManager::GetValue("CannotFight"));
    EXPECT_EQ(dialog->Message(), LanguageManager::GetValue("ReputationMsg2"));
    // Taking the flag out is what limits the notice to one showing, as a later call finds nothing
    // to report.
    EXPECT_FALSE(SGData::HasKey("GroupRetainFail", SGData::DataScope::Game)) << "the notice is taken out";
    EXPECT_FALSE(PageMgr::IsPageActive("SocialPage"));
    EXPECT_EQ(TutorialUtils::GroupRoomState, 1);
}

// A player still in a group lands on the social page, and the guides wait for its group tab.
TEST_F(RetainBattleGroupTest, APlayerStillInAGroupLandsOnTheSocialPage) {
    // No failure flag is stored in this test, so the current group alone decides the outcome and
    // the confirm dialog must not appear.
    GroupMgr::Inst()->CurrentGroup =
        Realtime::Group::FromDictionary(engine::Json::Parse(R"({"id":"g","mid":"me","gameMode":1})").AsDict());
    Level2::RetainBattleGroup(true);
    EXPECT_TRUE(PageMgr::IsPageActive("SocialPage"));
    EXPECT_FALSE(PageMgr::IsPageActive("ConfirmPage"));
    EXPECT_EQ(TutorialUtils::GroupRoomState, -1);
}

} // namespace
} // namespace Zarn
