/*
 * Checks when receiving a blueprint prop must first ask the player to transform it, and what the
 * page then offers. The fixture writes a small configuration and a stock into the user profile,
 * asks through the page helper, and counts how often the receive callback runs.
 */
#include "game/chests/pages/pop_page_transform_reward.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/pages/page_hepler.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

class TransformRewardTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        // The names in "head" line up with the numbers in row "1": at most 10 of LTZHK_B, 5 of
        // LTJZ_C and 10 of CJJB. The tests run at level 4 against this one row.
        WriteConfig("bpPropMisc", R"({"exc": {"LTZHK_B": 100, "LTJZ_C": 300, "CJJB": 500},
            "limit": {"head": "LTZHK_B/LTJZ_C/CJJB", "1": "10/5/10"}})");
        AddPage("PopPage_TransformReward", "PopPage_TransformReward");
        Zarn::UserProfile::Inst().SetLevel(4);
    }
    static void Stock(const std::string& text) { Zarn::UserProfile::Inst().ImportKey("MiscRes", engine::Value(text)); }
    bool Ask(const std::string& resId, std::int32_t amount) {
        return PageHepler::NeedShowTransformRewardPage(resId, amount, engine::Delegate<void()>([this] { ++received; }));
    }
    static PopPage_TransformReward* Page() {
        return dynamic_cast<PopPage_TransformReward*>(PageMgr::GetExistedPage("PopPage_TransformReward"));
    }

    int received = 0;
};

TEST_F(TransformRewardTest, OnlyAFullStockOfABlueprintPropAsksFirst) {
    Stock(R"({"CJJB": 9, "LTZHK_B": 10, "JB": 99999})");
    // The stock alone is compared with the limit: 9 is below 10, so nothing is asked although 9 +
    // 10 would go past it.
    EXPECT_FALSE(Ask("CJJB", 10)) << "below the limit the caller receives directly";
    EXPECT_FALSE(Ask("JB", 10)) << "not a blueprint prop";
    EXPECT_EQ(Page(), nullptr);

    ASSERT_TRUE(Ask("LTZHK_B", 3));
    PopPage_TransformReward* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FromAmt(), 3);
    EXPECT_EQ(page->ToAmt(), 3) << "a card becomes as many random blueprints of its class";
    page->OnTapConfirm();
    // The second tap must not run the callback again.
    page->OnTapConfirm();
    EXPECT_EQ(received, 1) << "confirmed once, received once";
}

TEST_F(TransformRewardTest, AScrollTurnsIntoItsGoldAndClosingReceivesNothing) {
    Stock(R"({"LTJZ_C": 5})");
    ASSERT_TRUE(Ask("LTJZ_C", 2));
    PopPage_TransformReward* page = Page();
    EXPECT_EQ(page->ToIcon(), "Icon_Gold");
    // Two scrolls at the configured 300 each give 600 gold.
    EXPECT_EQ(page->ToAmt(), 600);
    page->OnTapClose();
    EXPECT_FALSE(page->Shown);
    EXPECT_EQ(received, 0);
}

} // namespace
} // namespace ZarnGUI
