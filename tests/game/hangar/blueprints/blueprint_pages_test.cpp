/*
 * Drives the hangar's blueprint pages through PageMgr: the plane list, the list of exchange props,
 * the confirmation, the success tip and the scroll offer. Each test feeds JSON replies to the
 * profile, opens or taps pages and reads the result from the page objects. Choosing a prop sets
 * static state on Alteration_BlueprintPage, namely the mode, the resource and the target category,
 * which steers the other pages. Because that state outlives a page, the fixture resets the mode
 * and the category before each test. Frames gives pages and animations time to run.
 */
#include "engine/scene/game_object.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/blueprints/alteration_blueprint_page.h"
#include "game/hangar/blueprints/blueprint_exchange_page.h"
#include "game/hangar/blueprints/pop_page_blueprint_page.h"
#include "game/hangar/blueprints/pop_page_bp_exchange_confirm.h"
#include "game/hangar/blueprints/pop_page_use_bp_prop.h"
#include "game/hangar/blueprints/pop_page_use_bp_scroll.h"
#include "game/hangar/blueprints/tip_page_exchange_bp_success.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/refit/blueprint_item.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::UserProfile;

// C planes need 10 blueprints at level 1 and 20 at level 2, B planes 5 and 15; both top out at 3.
constexpr const char* kUpgrades = R"({
    "blueprint": {"C_1": 10, "C_2": 20, "B_1": 5, "B_2": 15},
    "maxBlueprint": {"C_3": 60, "B_3": 40},
    "gold": {"C_1": 1000, "C_2": 1500, "B_1": 2000, "B_2": 3000},
    "exp": {"C_1": 20, "C_2": 30, "B_1": 20, "B_2": 30},
    "exchangeGold": {}, "donationGold": {}, "donationEqualNum": {},
    "maxLevel": {"C": 3, "B": 3}})";
// The head of limit names the resources and row 1 gives their limits in the same order, so LTZHK_C
// is full at 20 and LTJZ_C at 5. The prop list test relies on both.
constexpr const char* kProps = R"({"exc": {"LTZHK_C": 100, "LTZHK_B": 200, "LTJZ_C": 300, "LTJZ_RY": 300, "CJJB": 500},
    "limit": {"head": "LTZHK_C/LTZHK_B/LTJZ_C/LTJZ_RY/CJJB", "1": "20/20/5/5/10"}})";

class BlueprintPagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10, "UnlockBlueprintPropLv": 5})");
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        // The planes come from the shipped catalogue, but costs and limits are the test's own, so
        // the amounts expected below do not move with the shipped balance.
        WriteConfig("planeUpgradeData", kUpgrades);
        WriteConfig("bpPropMisc", kProps);
        for (const char* name : {"Alteration_BlueprintPage", "PopPage_BPExchangeConfirm", "PopPage_UseBpProp",
                                 "TipPage_ExchangeBpSuccess", "Blueprint_ExchangePage", "PopPage_UseBPScroll"})
            AddPage(name, name);
        pages["PopPage_BlueprintPage"] = "<Object name=\"P\"><RectTransform/><RootModelView/><PopPage_BlueprintPage/>"
                                         "</Object>";
        // Set after the AddPage loop, which names this page too, so that the text with the SubPage
        // child is the one that stays.
        pages["Alteration_BlueprintPage"] = "<Object name=\"P\"><RectTransform/><RootModelView/>"
                                            "<Alteration_BlueprintPage/><Object name=\"SubPage\"><RectTransform/>"
                                            "</Object></Object>";
        // Above the UnlockBlueprintPropLv of 5, so the props are open unless a test lowers the
        // level.
        UserProfile::Inst().SetLevel(10);
        Reply("OwnerPlanes", R"(["C01", "B01"])");
        // Both values are static, and one left by an earlier test would filter the plane list. A
        // category of -1 sets no class; the tests below show 0 for C and 1 for B.
        Alteration_BlueprintPage::SetIsForExchanging(false);
        Alteration_BlueprintPage::ExchangeTargetPlaneCategory = -1;
    }
    void TearDown() override {
        // Without this the mode would carry over to tests of other fixtures in the same process.
        Alteration_BlueprintPage::SetIsForExchanging(false);
        SpendingFixture::TearDown();
    }
    static void Reply(const std::string& key, const std::string& text) {
        // Hands a JSON text to the profile under one key, as a reply would, without any request
        // being made.
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static Alteration_BlueprintPage& Tab() {
        auto* tab = dynamic_cast<Alteration_BlueprintPage*>(PageMgr::ShowPopPage("Alteration_BlueprintPage"));
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    template <typename T>
    static T* Existing(const char* name) {
        // Gives null when the page under that name is of another type or PageMgr returns none, so
        // callers check the pointer before using it.
        return dynamic_cast<T*>(PageMgr::GetExistedPage(name));
    }
};

TEST_F(BlueprintPagesTest, TheListHoldsOwnedPlanesAndThoseWithBlueprintsOrSoldAndFollowsTheExchangeMode) {
    Reply("Blueprint", R"({"C02": 3, "B02": 1})");
    Reply("GameEtc", R"({"sellPlane": {"C03": 1}})");
    // Opening the tab is enough: the list page it brings up is found by name once some frames have
    // run.
    Tab();
    Frames(20);
    auto* list = Existing<PopPage_BlueprintPage>("PopPage_BlueprintPage");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsInit);
    const auto& owned = list->OwnedPlanes();
    const auto& others = list->NotOwnedPlanes();
    // The two owned planes are C01 and B01 from the fixture's reply; C02, B02 and C03 get into the
    // other list by blueprints or an earlier sale.
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_NE(std::ranges::find(others, "C02"), others.end()) << "blueprints held";
    EXPECT_NE(std::ranges::find(others, "B02"), others.end());
    EXPECT_NE(std::ranges::find(others, "C03"), others.end()) << "sold before";
    EXPECT_EQ(std::ranges::find(others, "C04"), others.end()) << "never owned, no blueprints, not sold";
    EXPECT_EQ(list->StandardModel->OwnPlane().Count(), 2);

    // A category-B card: only B planes are listed and only those lacking blueprints can take it.
    Reply("MiscRes", R"({"LTZHK_B": 3})");
    Reply("Blueprint", R"({"B01": 5, "B02": 1})");
    // Choosing the card switches the open list to the exchange mode, so the same list object is
    // read again below with C01 gone from it.
    Existing<Alteration_BlueprintPage>("Alteration_BlueprintPage")->SelectBp2Exchange("LTZHK_B");
    Frames(20);
    EXPECT_TRUE(Alteration_BlueprintPage::IsForExchanging());
    EXPECT_EQ(Alteration_BlueprintPage::ExchangeTargetPlaneCategory, 1);
    ASSERT_EQ(list->OwnedPlanes(), std::vector<std::string>{"B01"});
    // An owned plane that has enough blueprints stays listed in the mode, but its tap must not
    // open the confirmation.
    auto enough = list->StandardModel->OwnPlane().GetItem(0);
    EXPECT_TRUE(enough->IsForSelect());
    EXPECT_FALSE(enough->CanExchange()) << "5 of 5 already held";
    enough->Click();
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_BPExchangeConfirm"));

    // B02 holds 1 of the 5 blueprints that B_1 asks for, so it can take the card although the
    // plane itself is not owned.
    auto lacking = list->StandardModel->NoOwnedPlane().GetItem(0);
    ASSERT_EQ(lacking->BindPlaneCode(), "B02");
    EXPECT_TRUE(lacking->CanExchange());
    lacking->Click();
    EXPECT_TRUE(PageMgr::IsPageActive("PopPage_BPExchangeConfirm"));
}

TEST_F(BlueprintPagesTest, ChoosingAPropSetsTheModeAndCancellingReturnsToTheProps) {
    Reply("MiscRes", R"({"LTZHK_C": 3, "LTJZ_RY": 1, "CJJB": 2})");
    Alteration_BlueprintPage& tab = Tab();
    EXPECT_EQ(tab.ActiveIndex(), 1);
    EXPECT_EQ(tab.TopTip(), Zarn::LanguageManager::GetValue("BlueprintIntro"));

    tab.SelectBp2Exchange("CJJB");
    EXPECT_FALSE(Alteration_BlueprintPage::IsForExchanging()) << "super gold is not exchanged here";

    // This scroll is not tied to a class, so the category stays -1 and the general hint is shown.
    // The card chosen next narrows the category to 0, and replaces the scroll without a cancel in
    // between.
    tab.SelectBp2Exchange("LTJZ_RY");
    EXPECT_TRUE(tab.ForExchanging());
    EXPECT_EQ(Alteration_BlueprintPage::ExchangeTargetPlaneCategory, -1);
    EXPECT_EQ(tab.TopTip(), Zarn::LanguageManager::GetValue("ChooseBlueprintTip"));

    tab.SelectBp2Exchange("LTZHK_C");
    EXPECT_EQ(Alteration_BlueprintPage::ExchangeResId, "LTZHK_C");
    EXPECT_EQ(Alteration_BlueprintPage::ExchangeTargetPlaneCategory, 0);
    EXPECT_NE(tab.TopTip(), Zarn::LanguageManager::GetValue("ChooseBlueprintTip")) << "a card has a hint of its own";
    EXPECT_EQ(tab.ActiveIndex(), 1);

    // Cancelling clears the mode and the category together and moves the tab from index 1, the
    // planes, to index 2, the props.
    tab.OnTapCancel();
    EXPECT_FALSE(tab.ForExchanging());
    EXPECT_EQ(Alteration_BlueprintPage::ExchangeTargetPlaneCategory, -1);
    EXPECT_EQ(tab.ActiveIndex(), 2);
    EXPECT_TRUE(PageMgr::IsPageActive("Blueprint_ExchangePage"));
    EXPECT_EQ(tab.TopTip(), Zarn::LanguageManager::GetValue("BlueprintIntro"));
}

TEST_F(BlueprintPagesTest, ThePropListAndThePropPageShowStockAndRefuseWhatIsNotHeld) {
    // Level 3 lies below the opening level of 5, so the page opens but stays locked and empty.
    UserProfile::Inst().SetLevel(3);
    Tab().ClickProps();
    auto* props = Existing<Blueprint_ExchangePage>("Blueprint_ExchangePage");
    ASSERT_NE(props, nullptr);
    EXPECT_FALSE(props->Unlock());
    EXPECT_EQ(props->ItemList().Count(), 0) << "nothing listed below the opening level";

    UserProfile::Inst().SetLevel(10);
    Reply("MiscRes", R"({"LTZHK_C": 20, "LTJZ_C": 2})");
    // The page is still open from before, so its list is rebuilt by hand after the level and the
    // stock have changed.
    props->RefreshItemList();
    // Ten rows appear although the reply names just two resources: props that are not held are
    // listed too.
    ASSERT_EQ(props->ItemList().Count(), 10);
    auto card = props->ItemList().GetItem(0);
    EXPECT_EQ(card->resId, "LTZHK_C");
    EXPECT_EQ(card->LimitAmt(), 20);
    EXPECT_TRUE(card->FullStock());
    // This row shows 2 of a limit of 5, the stock of LTJZ_C, hence 0.4.
    EXPECT_FLOAT_EQ(props->ItemList().GetItem(4)->Progress(), 0.4f);

    card->Click();
    auto* prop = Existing<PopPage_UseBpProp>("PopPage_UseBpProp");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->OwnAmt(), 20);
    prop->OnTapConfirm();
    EXPECT_FALSE(prop->Shown);
    EXPECT_TRUE(Alteration_BlueprintPage::IsForExchanging()) << "confirming a held card starts the mode";

    // Ends the mode started by the first confirm, so that the last check can tell whether a prop
    // that is not held starts it again.
    Alteration_BlueprintPage::SetIsForExchanging(false);
    auto param = PageParam::Hash("resId", std::string("LTZHK_B"));
    // Showing the page again reuses the hidden object, so prop still points at the page that now
    // holds LTZHK_B.
    PageMgr::ShowTipPage("PopPage_UseBpProp", param.get());
    prop->OnTapConfirm();
    EXPECT_TRUE(prop->Shown) << "none held: a tip, and the page stays";
    EXPECT_FALSE(Alteration_BlueprintPage::IsForExchanging());
}

TEST_F(BlueprintPagesTest, TheConfirmationUsesWhatTheNextLevelLacksAndTheTipShowsTheGain) {
    struct Case {
        const char* stock;
        std::int32_t used;
    };
    Reply("Blueprint", R"({"C01": 3})");
    // C01 holds 3 of the 10 blueprints it needs, so it lacks 7. A stock of 12 cards spends those 7
    // and a stock of 4 spends all 4: the smaller of the lack and the stock.
    for (const Case& c : {Case{R"({"LTZHK_C": 12})", 7}, Case{R"({"LTZHK_C": 4})", 4}}) {
        Reply("MiscRes", c.stock);
        // The confirmation takes the resource from this static field and the plane from its
        // parameter, so both must be set before the page is shown.
        Alteration_BlueprintPage::ExchangeResId = "LTZHK_C";
        auto param = PageParam::Hash("planeCode", std::string("C01"));
        auto* confirm =
            dynamic_cast<PopPage_BPExchangeConfirm*>(PageMgr::ShowPopPage("PopPage_BPExchangeConfirm", param.get()));
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(confirm->IsCard());
        EXPECT_EQ(confirm->CardAmt(), c.used) << c.stock;
        EXPECT_EQ(confirm->oldAmt, 3);
        EXPECT_EQ(confirm->UpgradeBlueprintProgressHint(), "3/10");
        // Hidden again so that the next round opens the page anew and works out the amount from
        // the new stock.
        PageMgr::Hide("PopPage_BPExchangeConfirm", false);
    }
    Alteration_BlueprintPage::ExchangeResId = "LTJZ_RY";
    auto param = PageParam::Hash("planeCode", std::string("C01"));
    auto* scroll =
        dynamic_cast<PopPage_BPExchangeConfirm*>(PageMgr::ShowPopPage("PopPage_BPExchangeConfirm", param.get()));
    EXPECT_FALSE(scroll->IsCard());
    // A scroll is spent as a single piece, not as the 7 blueprints that C01 lacks.
    EXPECT_EQ(scroll->CardAmt(), 1);
    EXPECT_EQ(scroll->Tip(), Zarn::LanguageManager::GetValue("UseRandomBlueprintScrollConfirmMsg"));

    // The reply brought 10 of 10: the tip shows seven gained, and the bar climbs from 0.3 to full
    // with the count under it, the two agreeing all the way.
    Reply("Blueprint", R"({"C01": 10, "C02": 10})");
    // C01 is owned and C02 is not. With the same 10 blueprints their numbers and bars agree, and
    // just the closing text differs.
    for (const char* plane : {"C01", "C02"}) {
        // The page gets the old amount from its caller and the new one from the profile: 10 - 3
        // gives the seven gained, and 3 / 10 the start of the bar.
        auto tipParam = PageParam::Hash("planeCode", std::string(plane), "oldAmt", 3);
        auto* tip =
            dynamic_cast<TipPage_ExchangeBpSuccess*>(PageMgr::ShowTipPage("TipPage_ExchangeBpSuccess", tipParam.get()));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->Num(), "×7");
        EXPECT_NEAR(tip->ProgressSlider(), 0.3f, 1e-5f);
        EXPECT_EQ(tip->UpgradeBlueprintProgressHint(), "3/10");
        EXPECT_EQ(tip->FillIcon(), "Progress_Bar_Blue");
        // Enough frames for the bar to fill; the icon turns from blue to green with the full
        // count.
        Frames(40);
        EXPECT_FLOAT_EQ(tip->ProgressSlider(), 1.0f);
        EXPECT_EQ(tip->UpgradeBlueprintProgressHint(), "10/10");
        EXPECT_EQ(tip->FillIcon(), "Progress_Bar_Green");
        const std::string owned = std::string(plane) == "C01" ? "CanUpgrade" : "NotOwnPlane";
        EXPECT_EQ(tip->BpTips(), Zarn::LanguageManager::GetValue(owned));
        PageMgr::Hide("TipPage_ExchangeBpSuccess", false);
    }
}

TEST_F(BlueprintPagesTest, AScrollIsOfferedForAPlaneOfItsClassTheRandomOneAfterAndNoneAtTheTopLevel) {
    struct Case {
        const char* stock;
        const char* levels;
        const char* expected;
    };
    // The cases in turn: the scroll of the plane's own class wins over the random one; a B scroll
    // does not fit a C plane, so the random one is taken; an entry with a count of 0 is as good as
    // none; and level 3, the maximum for C, gets no offer even with a fitting scroll in stock.
    for (const Case& c :
         {Case{R"({"LTJZ_RY": 1, "LTJZ_C": 1})", "{}", "LTJZ_C"},
          Case{R"({"LTJZ_RY": 1, "LTJZ_B": 4})", "{}", "LTJZ_RY"}, Case{R"({"LTJZ_B": 4, "LTJZ_C": 0})", "{}", ""},
          Case{R"({"LTJZ_C": 1})", R"({"C01": 3})", ""}}) {
        Reply("MiscRes", c.stock);
        Reply("PlaneLevel", c.levels);
        EXPECT_EQ(PopPage_UseBPScroll::FittingScroll("C01"), c.expected) << c.stock << " " << c.levels;
        // OfferFor opens the page as well as answering, so the page is looked up only after this
        // call.
        EXPECT_EQ(PopPage_UseBPScroll::OfferFor("C01"), *c.expected != '\0');
        auto* page = Existing<PopPage_UseBPScroll>("PopPage_UseBPScroll");
        if (*c.expected == '\0') {
            // An earlier round may have left the page in place but hidden, so a missing page and a
            // hidden one both pass.
            EXPECT_TRUE(page == nullptr || !page->Shown) << "nothing to offer, no page";
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->resId, c.expected);
        EXPECT_EQ(page->planeCode, "C01");
        // The empty PlaneLevel reply leaves C01 at level 1, whose C_1 cost is 10.
        EXPECT_EQ(page->needBp, 10);
        PageMgr::Hide("PopPage_UseBPScroll", false);
    }
}

} // namespace
} // namespace ZarnGUI
