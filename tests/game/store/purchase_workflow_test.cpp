#include "engine/base/log.h"
#include "game/store/cost_item.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/pop_page_need_more_money.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

using Zarn::PurchaseWorkflow;
using Zarn::ResCost;
using ZarnGUI::PageMgr;
using ZarnGUI::PopPage_NeedMoreMoney;

namespace {

class PurchaseWorkflowTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        AddPage("PopPage_NeedMoreMoney", "PopPage_NeedMoreMoney");
        AddPage("PayConfirmPage", "PayConfirmPage");
    }
    static PopPage_NeedMoreMoney* Shortfall() {
        return dynamic_cast<PopPage_NeedMoreMoney*>(PageMgr::GetExistedPage("PopPage_NeedMoreMoney"));
    }
    static bool ShortfallOn() { return PageMgr::IsPageActive("PopPage_NeedMoreMoney"); }
    static std::vector<std::int32_t> Rows(PopPage_NeedMoreMoney& page) {
        std::vector<std::int32_t> values;
        for (const auto& item : page.LackList().Items())
            values.push_back(item->Val());
        return values;
    }
    PurchaseWorkflow::Action Counting(int& count) {
        return PurchaseWorkflow::Action([&count] { ++count; });
    }
};

TEST_F(PurchaseWorkflowTest, APriceThePlayerCanPayRunsTheRequestOnceAndShowsNothing) {
    Hold(500, 0);
    int paid = 0;
    EXPECT_EQ(PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 500), Counting(paid)), nullptr);
    EXPECT_EQ(paid, 1);
    PurchaseWorkflow::Inst().CallPurchaseSuccessHandle(); // cleared after its one run
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ShortfallOn());
}

TEST_F(PurchaseWorkflowTest, AShortfallThatDiamondsCoverIsOfferedAndPaidOnce) {
    Hold(100, 5);
    int paid = 0;
    int cancelled = 0;
    // 350 gold: 250 short, 3 diamonds; the 2 diamonds of the price are covered and come on top.
    PopPage_NeedMoreMoney* page = dynamic_cast<PopPage_NeedMoreMoney*>(PurchaseWorkflow::Inst().StartPurchase(
        {ResCost("gold", 350), ResCost("diamond", 2)}, Counting(paid), {}, Counting(cancelled)));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->UseDiamond());
    EXPECT_EQ(page->NeedDiamond(), 5);
    EXPECT_EQ(Rows(*page), (std::vector<std::int32_t>{250}));
    EXPECT_EQ(paid, 0);

    page->OnTapOK();
    page->OnTapOK(); // a second quick tap has no continuation left
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(ShortfallOn());
}

TEST_F(PurchaseWorkflowTest, TooFewDiamondsShowTheStoreWayAndTheDiamondsStillNeeded) {
    Hold(0, 1);
    int paid = 0;
    int notEnough = 0;
    PopPage_NeedMoreMoney* page = dynamic_cast<PopPage_NeedMoreMoney*>(
        PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 300), Counting(paid), Counting(notEnough)));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->UseDiamond()); // 3 diamonds needed, 1 held
    EXPECT_EQ(page->RightBtnTxt(), Zarn::LanguageManager::GetValue("Store"));
    // "Not enough diamonds" shows the diamonds wanting, not the gold they were to buy.
    EXPECT_EQ(Rows(*page), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(page->LackList().Items().at(0)->Icon(), Zarn::UIDataUtils::GetCostSprite("diamond", false));

    // The holding rises after the page came in: the offer is taken and paid.
    Hold(0, 3);
    PurchaseWorkflow::Inst().OnTapTryToUseDiamond();
    EXPECT_EQ(paid, 1);

    // It falls again: the use-diamond tap refreshes and the workflow asks for the diamonds still needed.
    Hold(0, 3);
    PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 300), Counting(paid), Counting(notEnough));
    ASSERT_TRUE(page->UseDiamond());
    Hold(0, 1);
    page->OnTapUseDiamond();
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ShortfallOn());
    EXPECT_FALSE(page->UseDiamond());
    ASSERT_EQ(page->MissingList().size(), 1u);
    EXPECT_EQ(page->MissingList()[0], ResCost("diamond", 3));
}

TEST_F(PurchaseWorkflowTest, AShorterShortfallRemovesTheRowsOfTheLongerOne) {
    Hold(0, 2000000); // diamonds enough to cover it, so the rows are the resources themselves
    PurchaseWorkflow::Inst().StartPurchase({ResCost("gold", 100), ResCost("T1", 20), ResCost("P2", 1)});
    PopPage_NeedMoreMoney* page = Shortfall();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Rows(*page), (std::vector<std::int32_t>{100, 20, 1}));
    const float scales[] = {1.0f, 0.6f, 0.4f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(page->LackList().GetItem(i)->Scale().x, scales[i]) << i;

    PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 700)); // the open page is refreshed
    EXPECT_EQ(Rows(*page), (std::vector<std::int32_t>{700}));
}

TEST_F(PurchaseWorkflowTest, ClosingRunsTheCancelActionAndForgetsThePage) {
    Hold(0, 0);
    int paid = 0;
    int cancelled = 0;
    PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 100), Counting(paid), {}, Counting(cancelled));
    ASSERT_TRUE(ShortfallOn());
    Shortfall()->OnTapClose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(ShortfallOn());
}

TEST_F(PurchaseWorkflowTest, APayPageWithoutAPriceIsNotShownAndOneWithAPriceColoursIt) {
    Hold(40, 0);
    {
        engine::LogCapture log;
        ZarnGUI::PayConfirmPage::ShowPayPage("t", "m", "", "Cancel", {}, nullptr, {}, "");
        EXPECT_EQ(log.Errors(), 1);
    }
    EXPECT_FALSE(PageMgr::IsPageActive("PayConfirmPage"));

    int paid = 0;
    const ResCost price("gold", 50);
    ZarnGUI::PayConfirmPage::ShowPayPage("t", "m", "", "Cancel", {}, &price, Counting(paid), "", true, false);
    auto* page = dynamic_cast<ZarnGUI::PayConfirmPage*>(PageMgr::GetExistedPage("PayConfirmPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BtnNum(), 2);
    EXPECT_EQ(page->CostValue(), 50);
    EXPECT_EQ(page->CostIcon(), "Icon_Gold");
    EXPECT_FALSE(page->IsEnoughMoney());
    EXPECT_FALSE(page->BehaviorActive());
    page->OnTapClose(); // not cancelable
    EXPECT_TRUE(PageMgr::IsPageActive("PayConfirmPage"));
}

TEST_F(PurchaseWorkflowTest, ACostItemTakesItsColourWhenRefreshed) {
    const Zarn::CostItem free;
    EXPECT_EQ(free.CostValue(), "0");
    EXPECT_EQ(free.CostColor(), Zarn::UIDataUtils::WHITE_TXT_COLOR);

    Hold(50, 0);
    Zarn::CostItem price("gold", 100);
    EXPECT_EQ(price.CostColor(), Zarn::UIDataUtils::RED_TXT_COLOR);
    Hold(100, 0);
    EXPECT_EQ(price.CostColor(), Zarn::UIDataUtils::RED_TXT_COLOR);
    price.Refresh();
    EXPECT_EQ(price.CostColor(), Zarn::UIDataUtils::WHITE_TXT_COLOR);
    price.SetIconActive(true);
    EXPECT_TRUE(price.CostActive() && price.CostIconActive());
}

// A price is in the lack colour as soon as its own resource is short, and the action beside it
// then loses its amber, but it can still be paid while diamonds cover the rest; a diamond price
// short of diamonds cannot.
TEST_F(PurchaseWorkflowTest, ACostItemTellsWhetherDiamondsCanCoverWhatIsShort) {
    Hold(50, 1000);
    const Zarn::CostItem gold("gold", 100);
    EXPECT_EQ(gold.CostColor(), Zarn::UIDataUtils::RED_TXT_COLOR);
    EXPECT_FALSE(gold.HasEnough());
    EXPECT_TRUE(gold.CanPay());
    EXPECT_TRUE(Zarn::CostItem("gold", 50).HasEnough());
    Hold(50, 0);
    EXPECT_FALSE(Zarn::CostItem("gold", 100).CanPay());
    Hold(0, 472);
    EXPECT_FALSE(Zarn::CostItem("diamond", 480).CanPay());
    EXPECT_TRUE(Zarn::CostItem("diamond", 472).CanPay());
}

} // namespace
