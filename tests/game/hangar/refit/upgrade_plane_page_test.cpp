/*
 * Tests the model of the plane upgrade page on its own, without showing that page: a test imports
 * profile keys with Reply, calls RefreshPage or HandleTapUpgrade and reads the model's values
 * back. Small tables for the C planes stand in for the shipped costs and gains, so that the
 * expected numbers can be worked out by hand. What a tap starts is read from the shared
 * PurchaseWorkflow.
 */
#include "game/data/profiles/user_profile.h"
#include "game/hangar/refit/blueprint_item.h"
#include "game/hangar/refit/pop_page_upgrade_plane_page.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::ResCost;

// C planes: level 1 needs 10 blueprints and 1000 gold, level 2 20 and 1500; the top level is 3.
constexpr const char* kUpgrades = R"({
    "blueprint": {"C_1": 10, "C_2": 20},
    "maxBlueprint": {"C_3": 60},
    "gold": {"C_1": 1000, "C_2": 1500},
    "exp": {"C_1": 20, "C_2": 30},
    "exchangeGold": {}, "donationGold": {}, "donationEqualNum": {},
    "maxLevel": {"C": 3}})";
// Level 2 adds a tenth of the basic armour and takes a tenth off the missile damage.
constexpr const char* kGains = R"({"C": {"attrOrd": "Armor,MDmg",
    "attrDic": {"1": "0,0", "2": "300,-50", "3": "600,-50"}}})";

class UpgradePlanePageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        WriteConfig("planeUpgradeData", kUpgrades);
        WriteConfig("planeUpgradeAttr", kGains);
        // The score's own tables as shipped.
        for (const char* name :
             {"premiumData", "planeSpecAttr", "techProperty", "techMaxLev", "equipmentAttr", "planeScore"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        WriteConfig("planeBasicAttr", R"({"Armor": 3000, "MDmg": 500, "CDmg": 36})");
        AddPage("PopPage_NeedMoreMoney", "PopPage_NeedMoreMoney");
        // Made after the tables are written and left without a refresh, so that each test can
        // first import the profile it needs.
        model = std::make_unique<PopPage_UpgradePlanePageModel>(nullptr);
        model->PlaneCode = "C01";
    }
    static void Reply(const std::string& key, const std::string& text) {
        Zarn::UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static bool ShortfallOn() { return PageMgr::IsPageActive("PopPage_NeedMoreMoney"); }

    // Owned by the fixture; gtest builds a new fixture for each test, so no values carry over from
    // one to the next.
    std::unique_ptr<PopPage_UpgradePlanePageModel> model;
};

TEST_F(UpgradePlanePageTest, AnOwnedPlaneShowsTheNextLevelAndItsSignedGains) {
    Reply("OwnerPlanes", R"(["C01"])");
    Reply("Blueprint", R"({"C01": 12})");
    // One gold short of the 1000 that level 1 needs; the second half of the test holds exactly
    // 1000, which is enough.
    Hold(999, 0);
    model->RefreshPage();
    EXPECT_TRUE(model->IsOwned());
    EXPECT_FALSE(model->IsMaxLevel());
    EXPECT_EQ(model->NeedGold(), 1000);
    EXPECT_EQ(model->NeedGoldTxtColor(), Zarn::UIDataUtils::RED_TXT_COLOR);
    EXPECT_FALSE(model->IsGoldEnough()) << "the template shows the price red";
    EXPECT_EQ(model->LevelFrom(), Zarn::LanguageManager::GetValue("Lev", 1));
    EXPECT_EQ(model->LevelTo(), Zarn::LanguageManager::GetValue("Lev", 2));
    EXPECT_EQ(model->BtnSprite(), Zarn::UIDataUtils::BTN_Green_S);
    EXPECT_TRUE(model->BpItem().IsBpEnough());
    // The blueprints held are not capped at the number needed.
    EXPECT_EQ(model->BpItem().UpgradeBlueprintProgressHint(), "12/10");
    EXPECT_EQ(model->BpItem().PlaneName(), "");
    // A loss carries its own sign only: no "+-".
    const std::string armour = Zarn::LocalizeUtils::GetPlaneAttrName(Zarn::PlaneAttrType::Armor);
    const std::string missile = Zarn::LocalizeUtils::GetPlaneAttrName(Zarn::PlaneAttrType::MDmg);
    // Level 2's gains are measured against the basic values: 300 of 3000 armour is +10%, and -50
    // of 500 missile damage is -10%.
    EXPECT_EQ(model->Attr(), armour + " +10%\n" + missile + " -10%");
    // The score comes from shipped tables and one of the gains is a loss, so the test asks only
    // that it does not fall.
    EXPECT_GE(model->ScoreTo(), model->ScoreFrom());

    Hold(1000, 0);
    model->RefreshPage();
    EXPECT_EQ(model->NeedGoldTxtColor(), engine::Color::White());
    EXPECT_TRUE(model->IsGoldEnough());
}

TEST_F(UpgradePlanePageTest, AtTheTopLevelThePageShowsCurrentValuesAndTheCap) {
    Reply("OwnerPlanes", R"(["C01"])");
    Reply("PlaneLevel", R"({"C01": 3})");
    model->RefreshPage();
    EXPECT_TRUE(model->IsMaxLevel());
    // The target label still counts one past the current level, here 4, although the top level is
    // 3.
    EXPECT_EQ(model->LevelTo(), Zarn::LanguageManager::GetValue("Lev", 4));
    // The gold table has no row for C_3, so the price is the constant for a level that cannot be
    // reached.
    EXPECT_EQ(model->NeedGold(), Zarn::PlaneUpgradeCfgData::kUnreachable);
    // At the top the second number comes from maxBlueprint, 60 for C_3; no blueprints were
    // imported, hence the 0.
    EXPECT_EQ(model->BpItem().UpgradeBlueprintProgressHint(), "0/60");
    EXPECT_FALSE(model->BpItem().IsBpEnough());
    // At the top the text gives current values after a colon instead of signed gains, so no plus
    // sign may appear.
    EXPECT_NE(model->Attr().find(": "), std::string::npos);
    EXPECT_EQ(model->Attr().find('+'), std::string::npos);
}

TEST_F(UpgradePlanePageTest, NothingIsPaidForAPlaneNotUsableOrShortOfBlueprints) {
    Hold(5000, 0);
    // The zero price marks the list: it must still be there after both taps. The 5000 gold would
    // cover the level, so gold is not what stops them: first the plane is not owned, then 9
    // blueprints fall short of the 10 needed.
    Zarn::PurchaseWorkflow::Inst().StartPurchase(ResCost("gold", 0));
    model->RefreshPage();
    EXPECT_FALSE(model->IsOwned());
    model->HandleTapUpgrade("gold");
    Reply("OwnerPlanes", R"(["C01"])");
    Reply("Blueprint", R"({"C01": 9})");
    model->HandleTapUpgrade("gold");
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), (std::vector<ResCost>{{"gold", 0}}));
}

TEST_F(UpgradePlanePageTest, TheLevelUpIsPricedInGoldOrOneSuperGold) {
    Reply("OwnerPlanes", R"(["C01"])");
    Reply("Blueprint", R"({"C01": 30})");
    // From level 2 the C_2 rows apply: 20 blueprints, covered by the 30 held, and 1500 gold, of
    // which only 100 is there. No refresh comes before the tap, so the handler itself has to take
    // the level from the profile.
    Reply("PlaneLevel", R"({"C01": 2})");
    Hold(100, 0);
    model->HandleTapUpgrade("gold");
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), (std::vector<ResCost>{{"gold", 1500}}));
    EXPECT_TRUE(ShortfallOn());
    // The second currency has a flat price of 1 for the same level, and the new purchase replaces
    // the gold price in the list.
    model->HandleTapUpgrade("CJJB");
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), (std::vector<ResCost>{{"CJJB", 1}}));
}

} // namespace
} // namespace ZarnGUI
