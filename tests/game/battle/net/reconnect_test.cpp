/*
 * Plays the loss of an online battle's room and checks how the reconnect attempts and their pages
 * follow it. Loss and return are signalled by invoking RoomPlugin's static events, and time moves
 * on through frames of a given length, so each expectation depends on the frames run before it.
 * The processor holds the attempt counts while ReconnectPages, bound to it in SetUp, brings up the
 * pages; the tests read both sides to see that they agree.
 */
#include "game/battle/net/disconnect_processor.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/pages/reconnect_failed_page.h"
#include "game/battle/net/pages/reconnect_page.h"
#include "game/battle/net/pages/reconnect_pages.h"
#include "game/battle/net/room_plugin.h"
#include "game/core/time/time_ex.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;
using ZarnGUI::PageMgr;

/// An online battle whose room link drops, with the reconnect pages over written templates.
class ReconnectTest : public ZarnGUI::testing::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sources["ReconnectPage"] = R"(<Object name="P"><RectTransform/><RootModelView/><ReconnectPage/></Object>)";
        sources["ReconnectFailedPage"] =
            R"(<Object name="P"><RectTransform/><RootModelView/><ReconnectFailedPage/></Object>)";
        room = GameRoomMgr::Inst();
        room->SetGameMode(GameMode::PVP_1v1);
        room->GameStarted = true;
        room->RoomName = "battle-1";
        // Real time well past start-up, as in a game that has run for a while.
        Frames(250, 0.02);
        engine::GameObject& scene = engine::GameObject::Create("Level4");
        processor = &scene.AddComponent<DisconnectProcessor>();
        scene.AddComponent<ReconnectPages>().Bind(*processor);
        // This client has no link at all; the tests say when the room is lost.
        processor->NeedMonitorDisconnect = false;
        Frame();
        processor->NeedMonitorDisconnect = true;
    }
    void TearDown() override {
        // The time state is reached through a static call and so is not tied to one test. Resuming
        // it here keeps a pause left by one test from reaching the next.
        TimeEx::ResumeTime();
        PageTest::TearDown();
    }
    bool Showing(const char* page) { return PageMgr::IsPageActive(page); }
    /// Runs the first pass of three attempts out, four seconds apart.
    void FailFirstPass() {
        // Four rounds of 42 frames at 0.1 s make 16.8 s. Attempts fall at about 0, 4 and 8 s and
        // the last one gets its own wait, so the pass is over soon after 12 s.
        RoomPlugin::OnLeftRoomEvent.Invoke();
        for (int i = 0; i < 4; ++i)
            Frames(42, 0.1);
    }

    GameRoomMgr* room = nullptr;
    DisconnectProcessor* processor = nullptr;
};

TEST_F(ReconnectTest, APassOfAttemptsEndsInTheRetryOffer) {
    RoomPlugin::OnLeftRoomEvent.Invoke();
    Frame();
    EXPECT_TRUE(processor->Reconnecting);
    EXPECT_EQ(processor->ReconnectCount, 1) << "the first attempt is made at once";
    EXPECT_TRUE(Showing(ZarnGUI::ReconnectPage::kPageName));
    Frames(20, 0.1);
    EXPECT_EQ(processor->ReconnectCount, 1) << "attempts are four seconds apart";
    // This brings the time since the loss to about 4.2 s, just past the gap. The 84 frames further
    // down bring it to 12.6 s, past the wait of the third attempt.
    Frames(22, 0.1);
    EXPECT_EQ(processor->ReconnectCount, 2);
    Frames(84, 0.1);
    EXPECT_EQ(processor->ReconnectCount, 3);
    EXPECT_FALSE(processor->CanReconnect());
    EXPECT_FALSE(Showing(ZarnGUI::ReconnectPage::kPageName));
    ASSERT_TRUE(Showing(ZarnGUI::ReconnectFailedPage::kPageName));

    // "Retry" starts the second pass of one attempt.
    dynamic_cast<ZarnGUI::ReconnectFailedPage*>(PageMgr::GetExistedPage(ZarnGUI::ReconnectFailedPage::kPageName))
        ->Click();
    Frame();
    EXPECT_EQ(processor->MaxReconnectCount, 1);
    EXPECT_EQ(processor->ReconnectCount, 1);
    EXPECT_TRUE(Showing(ZarnGUI::ReconnectPage::kPageName));
}

TEST_F(ReconnectTest, GettingBackInAfterAFailedPassTakesTheRetryOfferDownUnrun) {
    FailFirstPass();
    ASSERT_TRUE(Showing(ZarnGUI::ReconnectFailedPage::kPageName));
    // The pointer is used again after the page has gone from view, so the page object has to
    // outlive its closing.
    auto* offer =
        dynamic_cast<ZarnGUI::ReconnectFailedPage*>(PageMgr::GetExistedPage(ZarnGUI::ReconnectFailedPage::kPageName));
    ASSERT_TRUE(offer->HasAction());

    // The rejoin asked for by the last attempt completes late.
    RoomPlugin::OnJoinedRoomEvent.Invoke();
    Frames(10, 0.1);
    EXPECT_FALSE(Showing(ZarnGUI::ReconnectFailedPage::kPageName)) << "the offer goes with the room entered";
    EXPECT_FALSE(Showing(ZarnGUI::ReconnectPage::kPageName));
    EXPECT_FALSE(offer->HasAction()) << "its retry is dropped, not run";
    EXPECT_FALSE(processor->Reconnecting);
    EXPECT_FALSE(processor->CanReconnect());
    EXPECT_EQ(processor->MaxReconnectCount, 3) << "no second pass was started";
    // Five seconds is longer than the gap between attempts, so a retry still pending would show in
    // the count.
    Frames(50, 0.1);
    EXPECT_EQ(processor->ReconnectCount, 0);
}

TEST_F(ReconnectTest, LosingTheRoomOutsideTheBattleStartsNothing) {
    // GameStarted is still true from SetUp, so GameClosed alone has to hold the reconnect back.
    room->GameClosed = true;
    RoomPlugin::OnLeftRoomEvent.Invoke();
    Frames(50, 0.1);
    EXPECT_FALSE(processor->Reconnecting);
    EXPECT_FALSE(Showing(ZarnGUI::ReconnectPage::kPageName));
}

} // namespace
