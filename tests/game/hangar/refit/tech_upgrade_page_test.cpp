/*
 * Checks the technology upgrade page for position 1 of plane C01: the costs it lists, how it
 * follows the profile and what a tap on upgrade starts. Show passes the plane and the position as
 * page parameters; Levels changes the profile, and the open page takes that up when
 * UserProfileUpdate is broadcast. Payments are read from the price list of the shared
 * PurchaseWorkflow, which keeps the last purchase started.
 */
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/refit/pop_page_tech_upgrade.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::ResCost;

class TechUpgradePageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const char* name : {"techMaxLev", "techPath", "techExp", "techPrice", "techEtc", "techProperty"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        AddPage("PopPage_TechUpgrade", "PopPage_TechUpgrade");
        AddPage("PopPage_NeedMoreMoney", "PopPage_NeedMoreMoney");
        Zarn::UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["C01"])")));
    }
    // The result is null when no page of this type comes up, so the tests assert on it before use.
    static PopPage_TechUpgrade* Show(std::int32_t pos) {
        auto param = PageParam::Hash("curUpgradePlane", std::string("C01"), "techPos", pos);
        return dynamic_cast<PopPage_TechUpgrade*>(PageMgr::ShowPopPage("PopPage_TechUpgrade", param.get()));
    }
    static void Levels(const std::string& text) {
        Zarn::UserProfile::Inst().ImportKey("OwnerTechnology", engine::Value(text));
    }
};

TEST_F(TechUpgradePageTest, TheNextLevelsCostsAreListedAndAFullPositionKeepsThem) {
    const std::int32_t max = Zarn::CfgDataCollection::GetTechCfgData()->GetTechMaxLev(1);
    ASSERT_GT(max, 1);
    Hold(0, 0);
    PopPage_TechUpgrade* page = Show(1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsFull());
    EXPECT_EQ(page->LevStatus(), "0/" + std::to_string(max));
    ASSERT_NE(page->Price(), nullptr);
    // This reference is used again after the profile update, so it relies on the page keeping its
    // price object once the position is full.
    const auto& costs = page->Price()->costList;
    ASSERT_EQ(page->CostList().Count(), static_cast<int>(costs.size()));
    for (int i = 0; i < page->CostList().Count(); ++i) {
        const auto& item = *page->CostList().GetItem(i);
        EXPECT_EQ(item.Val(), costs[i].CostValue);
        EXPECT_FALSE(item.MoneyEnough()) << costs[i].ToString();
        // The item for T1 is drawn at 0.7 of its size, the others at full size.
        EXPECT_FLOAT_EQ(item.Scale().x, costs[i].CostType == "T1" ? 0.7f : 1.0f);
    }

    // The reply's profile update brings the position to its top: the page follows it, keeping the costs.
    Levels("{\"C01\": {\"1\": " + std::to_string(max) + "}}");
    Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    EXPECT_TRUE(page->IsFull());
    EXPECT_EQ(page->LevStatus(), std::to_string(max) + "/" + std::to_string(max));
    EXPECT_EQ(page->CostList().Count(), static_cast<int>(costs.size()));

    // A purchase of zero gold serves as a marker: a tap that started a payment would put its own
    // costs in the list.
    Zarn::PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 0));
    page->OnTapUpgrade(); // full: nothing is paid
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), (std::vector<ResCost>{{"gold", 0}}));
}

TEST_F(TechUpgradePageTest, CostsThePlayerLacksHideThePageForTheShortfall) {
    Hold(0, 0);
    PopPage_TechUpgrade* page = Show(1);
    ASSERT_NE(page, nullptr);
    // The full price goes to the workflow even though it cannot be met, and the shortfall page
    // takes over. The upgrade page is hidden but still exists, as its price and its Shown flag are
    // read afterwards.
    page->OnTapUpgrade();
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), page->Price()->costList);
    EXPECT_TRUE(PageMgr::IsPageActive("PopPage_NeedMoreMoney"));
    EXPECT_FALSE(page->Shown);
}

} // namespace
} // namespace ZarnGUI
