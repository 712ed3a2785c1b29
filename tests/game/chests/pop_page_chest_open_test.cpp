/*
 * Opens a chest through the work-flow and then taps or skips on the opening page, watching which
 * page comes next and whether the caller's handle has run. The fixture plants 999 gold in the
 * shared temporary content list first, so a test would notice if an earlier chest's rewards
 * survived the opening. A reply is simulated by loading that list and then broadcasting the
 * profile message.
 */
#include "game/chests/chest_workflows.h"
#include "game/chests/pages/pop_page_chest_open.h"
#include "game/chests/reward_response_handler.h"
#include "game/core/base/messenger.h"

#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

using Zarn::ChestWorkflows;
using Zarn::RewardResponseHandler;

class ChestOpenPage : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sources["PopPage_ChestOpen"] =
            R"(<Object name="P"><RectTransform/><RootModelView/><PopPage_ChestOpen/></Object>)";
        sources["PopPage_ChestInclude"] = kPlain;
        sources["PopPage_ChestBalance"] = kPlain;
        // What an earlier opening left behind.
        *RewardResponseHandler::GetTempChestContent() = {{"R", "gold", 999, ""}};
    }
    void TearDown() override {
        // The content list is static and outlives the fixture, so it is emptied here to keep it
        // out of later tests.
        RewardResponseHandler::GetTempChestContent()->clear();
        PageTest::TearDown();
    }

    /// Opens chest 12 through the work-flow; the open action records what content it found.
    void Open() {
        ChestWorkflows::Workflow_OpenChestReward(
            12, [this] { contentAtOpen = RewardResponseHandler::GetTempChestContent()->size(); },
            [this] { ++handled; });
        Frame();
    }
    static void Reply(const char* content) {
        if (content != nullptr)
            RewardResponseHandler::LoadTempChestContent(content);
        // The content is loaded before the message goes out, so whoever listens finds the list
        // already filled. With null only the message is sent.
        Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    }
    static PopPage_ChestOpen& Opening() {
        // The cast result is dereferenced unchecked, so call this only while the opening page
        // exists.
        return *dynamic_cast<PopPage_ChestOpen*>(PageMgr::GetExistedPage("PopPage_ChestOpen"));
    }

    // Starts at 42 so that a later 0 proves the open action ran and found the list empty.
    std::size_t contentAtOpen = 42;
    int handled = 0;
};

TEST_F(ChestOpenPage, ATapAfterTheReplyRevealsThisChestAndHandsOnTheHandle) {
    Open();
    EXPECT_EQ(contentAtOpen, 0U);
    Opening().OnTapChest();
    EXPECT_TRUE(On("PopPage_ChestOpen")) << "a tap without a reply waits";
    Reply(R"({"JB":150,"BP_B01":3})");
    Opening().OnTapChest();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestOpen"));
    ASSERT_TRUE(On("PopPage_ChestInclude"));
    EXPECT_TRUE(Cached("PopPage_ChestInclude").Param.TryGet<bool>("isChest"));
    EXPECT_TRUE(Cached("PopPage_ChestInclude").Param.ContainsKey("handle"));
    EXPECT_EQ(handled, 0) << "the reveal runs the handle at its end";
}

TEST_F(ChestOpenPage, AReplyWithoutContentNeverShowsTheEarlierChestsRewards) {
    Open();
    Reply(nullptr);
    // The page ends with its handle and no summary, although 999 gold was planted before the
    // opening.
    Opening().OnTapSkip();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestOpen"));
    EXPECT_FALSE(On("PopPage_ChestBalance"));
    EXPECT_EQ(handled, 1);
}

TEST_F(ChestOpenPage, ASkipBeforeTheReplyAndATapAfterTenSecondsEndThePageWithItsHandle) {
    Open();
    Opening().OnTapSkip();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestOpen"));
    EXPECT_EQ(handled, 1);

    Open();
    Frames(3, 1.0);
    Opening().OnTapChest();
    EXPECT_TRUE(On("PopPage_ChestOpen"));
    // Three frames of one second are too early for a tap without a reply; nine more bring the wait
    // to twelve seconds, past the limit of ten.
    Frames(9, 1.0);
    Opening().OnTapChest();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestOpen"));
    EXPECT_EQ(handled, 2);
}

TEST_F(ChestOpenPage, AChestWithoutAnIdOpensWithoutThePage) {
    int opened = 0;
    // With id 0 the open action still runs, and the empty handle is accepted.
    ChestWorkflows::Workflow_OpenChestReward(0, [&opened] { ++opened; }, {});
    Frame();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PageMgr::GetExistedPage("PopPage_ChestOpen"), nullptr);
}

} // namespace
} // namespace ZarnGUI::testing
