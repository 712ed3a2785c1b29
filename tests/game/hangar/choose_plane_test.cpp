/*
 * Checks the page on which the player picks a plane for a battle: which planes it lists and in
 * what order, when one comes already picked, and what Confirm does. Tests feed owned planes and
 * levels to the profile, open the page through PageHepler with a mode and a class, and read the
 * list back. Confirm hands the code to a delegate, which the fixture keeps in chosen. The order
 * for the territory mode is tested on SortPlane directly, without a page.
 */
#include "engine/render/texture.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/assets/loader.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/choose/pop_page_choose_plane.h"
#include "game/missions/act_mode.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "support/shipped_bundles.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::GameMode;
using Zarn::PlaneCategory;

class ChoosePlaneTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        WriteConfig("planeUpgradeData", testing_support::ShippedConfigText("planeUpgradeData"));
        AddPage("PopPage_ChoosePlane", "PopPage_ChoosePlane");
    }
    static void Reply(const std::string& key, const std::string& text) {
        Zarn::UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    PopPage_ChoosePlane& Open(GameMode mode, PlaneCategory category, const std::string& plane = {}) {
        // The delegate captures the fixture, so it may be called only while the test is alive. An
        // empty plane code opens the page without a stored choice.
        PageHepler::ChoosePlane(mode, Zarn::ActMode::None, category, plane,
                                engine::Delegate<void(std::string)>([this](std::string code) { chosen = code; }));
        auto* page = dynamic_cast<PopPage_ChoosePlane*>(PageMgr::GetExistedPage("PopPage_ChoosePlane"));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Returns the codes in the order shown, so that one comparison checks both the content and the
    // order of the list.
    static std::vector<std::string> Listed(PopPage_ChoosePlane& page) {
        std::vector<std::string> codes;
        for (int i = 0; i < page.PlaneList().Count(); ++i)
            codes.push_back(page.PlaneList().GetItem(i)->planeCode);
        return codes;
    }

    // Open does not clear this, so in a test that opens the page twice it keeps the code from the
    // first confirm.
    std::string chosen;
};

TEST_F(ChoosePlaneTest, ALeagueStageListsItsClassAndThoseBelowByLevel) {
    Reply("OwnerPlanes", R"(["C01", "C02", "B01", "A01", "B02"])");
    // C02 has the highest level and still has to come after the B planes at level 2, which shows
    // that class outweighs level. C01 and A01 have no entry here.
    Reply("PlaneLevel", R"({"C02": 3, "B01": 2, "B02": 2})");
    PopPage_ChoosePlane& page = Open(GameMode::League_Group, PlaneCategory::A);
    EXPECT_EQ(page.ActivityName(), "League_Group");
    EXPECT_EQ(Listed(page), (std::vector<std::string>{"A01", "B01", "B02", "C02", "C01"}))
        << "class first, then level; equal levels keep the profile's order";
    EXPECT_EQ(page.Tip(), Zarn::LanguageManager::GetValue("PlaneAvailable", std::string("A")));
    EXPECT_FALSE(page.Selected());
}

TEST_F(ChoosePlaneTest, WithoutAPlaneOfTheClassTheBasicPlaneStandsInAtLevelOne) {
    // The one owned plane is of class C. Unlike in the league stage above, it does not serve for a
    // choice of class B, so the basic B plane is listed though it is not owned.
    Reply("OwnerPlanes", R"(["C01"])");
    PopPage_ChoosePlane& page = Open(GameMode::PVP_1v1, PlaneCategory::B);
    const std::string basic = Zarn::PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(PlaneCategory::B);
    // Stops the test on a wrong list, because item 0 is used right after.
    ASSERT_EQ(Listed(page), std::vector<std::string>{basic});
    EXPECT_EQ(page.PlaneList().GetItem(0)->PlaneLevel(), Zarn::LanguageManager::GetValue("Lev", 1));
    EXPECT_EQ(page.Tip(), Zarn::LanguageManager::GetValue("PlaneRequired_Tip2", std::string("B"),
                                                          Zarn::LocalizeUtils::GetPlaneName(basic)));
}

TEST_F(ChoosePlaneTest, ConfirmNeedsAPickAndThenStoresItAndHandsItOver) {
    Reply("OwnerPlanes", R"(["C01", "C02"])");
    PopPage_ChoosePlane& page = Open(GameMode::ColSato, PlaneCategory::C);
    // Confirming before any tap must neither close the page nor call the delegate.
    page.OnTapConfirm();
    EXPECT_TRUE(page.Shown) << "nothing picked: the page stays";
    EXPECT_TRUE(chosen.empty());

    page.PlaneList().GetItem(1)->ClickItem();
    EXPECT_TRUE(page.Selected());
    EXPECT_TRUE(page.PlaneList().GetItem(1)->Selected());
    // The second tap moves the pick from C02 to C01, which is the code that Confirm must then
    // deliver.
    page.PlaneList().GetItem(0)->ClickItem();
    EXPECT_FALSE(page.PlaneList().GetItem(1)->Selected()) << "one pick at a time";
    EXPECT_EQ(page.PlaneList().SelectedItem, nullptr) << "cleared, so the same plane can be tapped again";
    page.OnTapConfirm();
    EXPECT_FALSE(page.Shown);
    EXPECT_EQ(chosen, "C01");
    // Confirm also writes the pick to the local profile under the mode and the class, from where
    // it can be passed in when the page is opened again.
    EXPECT_EQ(Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane_ColSato("C"), "C01");

    // Opened again with the stored plane, that plane is already picked.
    PopPage_ChoosePlane& again = Open(GameMode::ColSato, PlaneCategory::C, "C02");
    EXPECT_TRUE(again.Selected());
    // Item 1 is C02, as planes of equal level stay in the order of the reply. The code passed to
    // Open overrides nothing but the pick.
    EXPECT_TRUE(again.PlaneList().GetItem(1)->Selected());
}

TEST_F(ChoosePlaneTest, TheOnlyPlaneOfTheClassComesPicked) {
    Reply("OwnerPlanes", R"(["C01", "B01"])");
    // B01 is owned but not of class C, so C01 is the only candidate and comes picked without a
    // stored choice.
    PopPage_ChoosePlane& page = Open(GameMode::ColSato, PlaneCategory::C);
    ASSERT_EQ(Listed(page), std::vector<std::string>{"C01"});
    EXPECT_TRUE(page.Selected());
    EXPECT_EQ(page.PlaneName(), Zarn::LocalizeUtils::GetPlaneName("C01"));
    page.OnTapConfirm();
    EXPECT_FALSE(page.Shown) << "Confirm takes the plane without a tap on it";
    EXPECT_EQ(chosen, "C01");

    // A choice of any class still waits for a pick, even of one plane.
    Reply("OwnerPlanes", R"(["C01"])");
    PopPage_ChoosePlane& any = Open(GameMode::PVP_1v1, PlaneCategory::None);
    EXPECT_FALSE(any.Selected());
}

// The list and the detail show each plane's own picture, drawn from its model when packed, by
// the plane's code; a plane without one would show an empty frame.
TEST_F(ChoosePlaneTest, EveryPlaneIsShownByItsOwnPackedPicture) {
    // The pictures lie in this packed bundle, so it has to be open before the page or the loader
    // asks for one; it is closed again at the end of the test.
    testing_support::ShippedBundles::Open({"ui/textures.ab"}, [this] { Frame(0.0); });
    Reply("OwnerPlanes", R"(["C01", "C02"])");
    PopPage_ChoosePlane& page = Open(GameMode::PVP_1v1, PlaneCategory::C);
    // Tapping the second plane makes the detail show C02, while the first row must keep its own
    // picture.
    page.PlaneList().GetItem(1)->ClickItem();
    EXPECT_EQ(page.PlaneIcon(), Zarn::UIDataUtils::GetPlaneTexturePath("C02"));
    EXPECT_EQ(page.PlaneList().GetItem(0)->PlaneIcon(), Zarn::UIDataUtils::GetPlaneTexturePath("C01"));
    // Goes through the whole catalogue, not just the two owned planes, so a plane added without a
    // packed picture fails under its own code. The size is checked too, as each picture must be
    // 480 by 256.
    for (const std::string& code : Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneEtcInfoCfgData>()->GetPlaneList()) {
        const auto picture = Zarn::Loader::TextureLoader(Zarn::UIDataUtils::GetPlaneTexturePath(code), "");
        ASSERT_TRUE(picture) << code;
        EXPECT_EQ(picture->Width(), 480) << code;
        EXPECT_EQ(picture->Height(), 256) << code;
    }
    testing_support::ShippedBundles::Close([this] { Frame(); });
}

TEST(ChoosePlaneOrder, TerritoryPutsPlanesFlownThisWeekLastThenSPlanesFirst) {
    std::vector<std::string> planes{"B02", "S01", "A01", "S02", "C01"};
    // Sorts the vector in place; the second argument lists the planes already flown. S01 and A01
    // therefore go to the back, S02 leads the rest, and B02 and C01 follow in the order given.
    // Having been flown outweighs the class: S01 ends up behind C01.
    PopPage_ChoosePlane::SortPlane(planes, {"S01", "A01"});
    EXPECT_EQ(planes, (std::vector<std::string>{"S02", "B02", "C01", "S01", "A01"}));
}

} // namespace
} // namespace ZarnGUI
