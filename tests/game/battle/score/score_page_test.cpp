// The battle's scoreboard over a versus battle: players split by the local camp into paired rows,
// the mode controller's score refreshed each frame, and the rows' tags cleared on close.
#include "engine/scene/game_object.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/pvp/pvp_controller.h"
#include "game/battle/score/pop_page_score_page.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ZarnGUI {
namespace {

// Sets up a 2v2 battle with the local player on Blue and no players yet; each test adds its own
// with Join before or between showings of the page.
class ScorePageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        AddPage(PopPage_ScorePage::kPageName, "ZarnGUI::PopPage_ScorePage");
        engine::GameObject& battle = engine::GameObject::Create("Battle");
        field = &battle.AddComponent<Zarn::BattlefieldMgr>();
        controller = &battle.AddComponent<Zarn::PvpController>();
        // The page's score text comes from this controller by way of the field, so the two have to
        // be linked before a page is opened.
        field->GameController = controller;
        Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::PVP_2v2);
        Zarn::GameRoomMgr::Inst()->MyCamp = Zarn::Camp::Blue;
    }
    void TearDown() override {
        // The room manager is reached through a shared instance that outlives the test's objects,
        // so mode and camp are put back by hand.
        Zarn::GameRoomMgr::Inst()->ClearGameMode();
        Zarn::GameRoomMgr::Inst()->MyCamp = Zarn::Camp::Null;
        SpendingFixture::TearDown();
    }
    // Adds a player at the end of AllPlayers. The order of the calls matters, because rows are
    // filled in list order within each camp.
    Zarn::PlayerAgent& Join(const char* name, Zarn::Camp camp) {
        auto& agent = engine::GameObject::Create(name).AddComponent<Zarn::PlayerAgent>();
        agent.ActorProperties.Set(Zarn::CloudMsgKey::NickName, engine::Value(std::string(name)));
        agent.Camp = camp;
        field->AllPlayers.emplace_back(&agent);
        return agent;
    }
    // Gives null when no page is shown or the page is of another type, so callers assert on the
    // result before using it.
    static PopPage_ScorePage* Open() {
        return dynamic_cast<PopPage_ScorePage*>(PageMgr::ShowPopPage(PopPage_ScorePage::kPageName));
    }

    Zarn::BattlefieldMgr* field = nullptr;
    Zarn::PvpController* controller = nullptr;
};

// Two Blue players against one Red need two rows: Kestrel faces Raptor, and Merlin faces an empty
// half. Raptor joins first, yet lands on the right, since the camp picks the side and the list
// order only the row.
TEST_F(ScorePageTest, PairsTheOwnCampOnTheLeftAndFollowsTheScore) {
    Zarn::PlayerAgent& foe = Join("Raptor", Zarn::Camp::Red);
    Join("Kestrel", Zarn::Camp::Blue);
    Join("Merlin", Zarn::Camp::Blue);
    foe.KillCount = 2;
    foe.DieCount = 1;
    controller->ScoreText = "1:2";

    PopPage_ScorePage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Scores().Count(), 2) << "as many rows as the larger side";
    const auto first = page->Scores().GetItem(0);
    const auto second = page->Scores().GetItem(1);
    EXPECT_EQ(first->LeftName(), "Kestrel") << "own camp on the left, in list order";
    EXPECT_EQ(first->RightName(), "Raptor");
    EXPECT_EQ(second->LeftName(), "Merlin");
    EXPECT_TRUE(second->NoRight()) << "the shorter side leaves its half empty";
    EXPECT_FALSE(second->NoLeft());
    EXPECT_EQ(page->TotalScore(), "");
    EXPECT_EQ(page->Stage(), "");

    // The numbers are checked after a frame has run, because the page takes them over in its frame
    // refresh.
    Frame();
    EXPECT_EQ(page->Score(), "1:2");
    EXPECT_EQ(first->RightScore(), 2) << "kills in the versus modes";
    EXPECT_EQ(first->RightDeath(), 1);

    // The fight goes on behind the page: its next frame shows it.
    foe.KillCount = 3;
    controller->ScoreText = "1:3";
    Frame();
    EXPECT_EQ(page->Score(), "1:3");
    EXPECT_EQ(first->RightScore(), 3);
}

TEST_F(ScorePageTest, ClosingHidesEveryRowsTagsAndReopeningKeepsTheRows) {
    Join("Kestrel", Zarn::Camp::Blue);
    Join("Raptor", Zarn::Camp::Red);
    PopPage_ScorePage* page = Open();
    ASSERT_NE(page, nullptr);
    const auto row = page->Scores().GetItem(0);
    // Both tags are opened first, so that the close has something to clear on either side of the
    // row.
    row->OnTapName_L();
    row->OnTapName_R();
    ASSERT_TRUE(row->PlayerTagVisible_L() && row->PlayerTagVisible_R());
    Frames(30);
    page->OnTapClose();
    EXPECT_FALSE(row->PlayerTagVisible_L() || row->PlayerTagVisible_R());

    // A player who joins later is not added: the rows are made once.
    Join("Merlin", Zarn::Camp::Blue);
    Frames(30);
    // The same page object comes back on reopening, which is why the row fetched earlier can still
    // be compared with the one it holds now.
    ASSERT_EQ(Open(), page);
    // With Merlin there are two Blue players against one Red, so rows made afresh would number
    // two. A count of one shows that the old row was kept.
    EXPECT_EQ(page->Scores().Count(), 1);
    EXPECT_EQ(page->Scores().GetItem(0), row);
}

TEST_F(ScorePageTest, TheChampionsStagesPairThePlayersAgainOnEachShowing) {
    // Replaces the 2v2 mode from SetUp, and has to come before the page is opened for the first
    // showing to use the league layout.
    Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::League_Group);
    Join("Kestrel", Zarn::Camp::Blue);
    Zarn::PlayerAgent& first = Join("Raptor", Zarn::Camp::Red);
    PopPage_ScorePage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Scores().GetItem(0)->RightName(), "Raptor");
    EXPECT_TRUE(page->Scores().GetItem(0)->IsChampionsMode());
    Frames(30);
    page->OnTapClose();
    Frames(30);

    // The first opponent is out; the next one takes the row.
    field->AllPlayers.erase(
        std::find(field->AllPlayers.begin(), field->AllPlayers.end(), engine::Ref<Zarn::Unit>(&first)));
    // Harrier is now the only Red player in the list. A row that kept its first pairing would
    // still name Raptor, so the check below tells pairing again from merely reopening.
    Join("Harrier", Zarn::Camp::Red);
    ASSERT_EQ(Open(), page);
    EXPECT_EQ(page->Scores().GetItem(0)->RightName(), "Harrier");
    EXPECT_TRUE(page->Scores().GetItem(0)->IsChampionsMode()) << "the close cleared the mark, the showing sets it";
}

} // namespace
} // namespace ZarnGUI
