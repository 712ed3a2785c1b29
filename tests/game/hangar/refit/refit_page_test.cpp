/*
 * Exercises the refit page at three depths: the page and its tabs through PageMgr, single TechItem
 * objects refreshed against the profile, and static functions of PopPage_TechPage fed with plain
 * numbers. The page and item tests share the profile and the config tables, so SetUp fills these,
 * registers the pages and focuses C01 in the hangar before a test opens anything. TempData's
 * CurrentPlane carries the shown plane from the page to the technology tab. The plain TechTree
 * tests use none of that set-up.
 */
#include "engine/scene/game_object.h"
#include "game/data/local/temp_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/refit/pop_page_alteration.h"
#include "game/hangar/refit/pop_page_tech_page.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::UserProfile;

class RefitPageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10, "UnlockLabLimit": 10})");
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const char* name :
             {"techMaxLev", "techPath", "techExp", "techPrice", "techEtc", "techProperty", "planeBasicAttr"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        // The refit page gets a child object named SubPage beside its components; the technology
        // page and the lock page are registered separately below.
        pages["PopPage_Alteration"] = "<Object name=\"P\"><RectTransform/><RootModelView/><PopPage_Alteration/>"
                                      "<Object name=\"SubPage\"><RectTransform/></Object></Object>";
        AddPage("PopPage_TechPage", "PopPage_TechPage");
        AddPage("LockPage", "FuncLockPage");
        UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["C01"])")));
        // The hangar comes last: ownership is in the profile before the names are refreshed, and
        // the names are refreshed before C01 is focused.
        _han = &engine::GameObject::Create("Hangar").AddComponent<Zarn::Han>();
        _han->RefreshShowPlaneNames();
        _han->FocusPlane("C01");
    }
    // Opens the refit page at the tab given by Index and returns its model. The local keeps the
    // parameters alive while ShowBasePage reads them through a raw pointer.
    static PopPage_AlterationModel& Open(std::int32_t index) {
        auto param = PageParam::Hash("Index", index);
        auto* page = dynamic_cast<PopPage_Alteration*>(PageMgr::ShowBasePage("PopPage_Alteration", param.get()));
        EXPECT_NE(page, nullptr);
        return *page->StandardModel;
    }
    static void Chips(std::int32_t amount) {
        UserProfile::Inst().ImportKey("RawMat", engine::Value("{\"T1\": " + std::to_string(amount) + "}"));
    }
    // Takes JSON that maps a plane code to its positions and their levels: {"C01": {"1": 5}} puts
    // position 1 of C01 at level 5.
    static void Levels(const std::string& text) {
        UserProfile::Inst().ImportKey("OwnerTechnology", engine::Value(text));
    }

    // Not owned here: it points at the component on the Hangar object made in SetUp and is null
    // until then.
    Zarn::Han* _han = nullptr;
};

TEST_F(RefitPageTest, TheTechnologyTabShowsThePlanesTreeAndHandsThePlaneOver) {
    PopPage_AlterationModel& model = Open(1);
    EXPECT_EQ(model.Index(), 1);
    EXPECT_EQ(model.BKG(), "Armory_BKG");
    EXPECT_FALSE(model.RawImageVisible());
    ASSERT_EQ(model.EconomyList().Count(), 3);
    EXPECT_TRUE(model.EconomyList().GetItem(0)->IsChip());
    EXPECT_TRUE(model.EconomyList().GetItem(0)->Visible());
    // Asserted rather than expected, so that the value is read only when the key is there.
    ASSERT_TRUE(Zarn::TempData::Inst()->Has("CurrentPlane")) << "the shown plane is handed to the tab";
    EXPECT_EQ(Zarn::TempData::Inst()->Get("CurrentPlane").ToString(), model.selectedPlane());
    auto* tree = dynamic_cast<PopPage_TechPage*>(PageMgr::GetExistedPage("PopPage_TechPage"));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->Shown);
    EXPECT_EQ(tree->StandardModel->TechItemList().Count(), 25);
}

TEST_F(RefitPageTest, TabsOutsideTheListAreIgnoredAndALockedLaboratoryShowsItsLock) {
    PopPage_AlterationModel& model = Open(1);
    // The page stands at tab 1, so an ignored call leaves the index at 1. The three values lie
    // just outside the tabs on both sides.
    model.SetPageIndex(0);
    model.SetPageIndex(4);
    model.SetPageIndex(-1);
    EXPECT_EQ(model.Index(), 1);

    // Clears the plane that opening tab 1 handed over, so that the Has check below tells whether
    // tab 3 hands one over again. An empty value counts as absent there.
    Zarn::TempData::Inst()->Put("CurrentPlane", engine::Value());
    // Level 3 is below the UnlockLabLimit of 10 from SetUp, which is why tab 3 brings up the lock
    // page.
    UserProfile::Inst().SetLevel(3);
    model.SetPageIndex(3);
    EXPECT_EQ(model.Index(), 3);
    EXPECT_TRUE(PageMgr::IsPageActive("LockPage"));
    EXPECT_TRUE(model.RawImageVisible());
    EXPECT_FALSE(model.EconomyList().GetItem(0)->Visible()) << "chips only on the technology tab";
    EXPECT_FALSE(Zarn::TempData::Inst()->Has("CurrentPlane"));

    // A tab page brought in directly moves only the tab mark and the background.
    model.CorrectSubPageBtnState(2);
    EXPECT_EQ(model.Index(), 2);
    EXPECT_EQ(model.BKG(), "Blueprint_BKG");
    EXPECT_TRUE(PageMgr::IsPageActive("LockPage"));
    model.CorrectSubPageBtnState(9);
    EXPECT_EQ(model.Index(), 2);

    // The equipment page's sub-tabs: 2 shows the live plane, anything else the backdrop.
    model.ControlCameraClose(2);
    EXPECT_FALSE(model.RawImageVisible());
    model.ControlCameraClose(1);
    EXPECT_TRUE(model.RawImageVisible());
}

// Position 6 depends on position 1 alone, so two items are enough to show the rule: 6 stays closed
// until 1 has reached its top level. The items take in the profile in RefreshFor, so each change
// of holdings or levels is followed by a new call.
TEST_F(RefitPageTest, PositionsOpenAsThoseAboveThemAreFinished) {
    const auto techs = Zarn::CfgDataCollection::GetTechCfgData();
    const std::int32_t max1 = techs->GetTechMaxLev(1);
    const auto below = techs->GetPrePos(6);
    ASSERT_EQ(below, std::vector<std::int32_t>{1}) << "the shipped tree: 6 needs 1";

    TechItem first;
    first.SetUp(1);
    EXPECT_EQ(first.Pos(), engine::Vector3(0.0f, 1702.0f, 0.0f));
    TechItem sixth;
    sixth.SetUp(6);

    // A plane not owned: everything closed, nothing to show.
    first.RefreshFor("B01");
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(first.Progress(), "");
    EXPECT_FALSE(first.CanUpgrade());

    // Being open and being affordable are separate: position 1 has nothing below it to wait for
    // and is open at once, but without gold and chips it cannot be upgraded. A closed position
    // shows no progress text, not even a zero.
    Hold(0, 0);
    Chips(0);
    first.RefreshFor("C01");
    sixth.RefreshFor("C01");
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(first.Progress(), "0/" + std::to_string(max1));
    EXPECT_FALSE(first.CanUpgrade()) << "nothing held";
    EXPECT_FALSE(sixth.IsOpen());
    EXPECT_EQ(sixth.Progress(), "");

    Hold(1000000, 0);
    Chips(100000);
    first.RefreshFor("C01");
    EXPECT_TRUE(first.CanUpgrade());

    // The profile is set three levels past the top. With a top level of 5 it would say 8 and the
    // item would show 5/5; such a position still counts as finished for position 6.
    Levels("{\"C01\": {\"1\": " + std::to_string(max1 + 3) + "}}");
    first.RefreshFor("C01");
    sixth.RefreshFor("C01");
    EXPECT_TRUE(first.IsMaxLevel());
    EXPECT_TRUE(first.IsFull);
    EXPECT_EQ(first.Progress(), std::to_string(max1) + "/" + std::to_string(max1)) << "capped at the top level";
    EXPECT_FALSE(first.CanUpgrade());
    EXPECT_TRUE(sixth.IsOpen());
}

TEST(TechTree, LinesLightByTheFirstCompletedPositionTheyName) {
    // Indexed from 0 while positions count from 1: position n is at n - 1, and the 25 entries
    // stand for positions 1 to 25.
    std::vector<bool> full(25, false);
    full[2] = true; // position 3
    // A name is read part by part between the bars. A part that is no number is passed over (x|3
    // lights), and so is a position not yet full (4|3 lights), but a number outside 1 to 25 ends
    // the search unlit (40|3 and 0|3). The part 3a does not pass for 3.
    const struct {
        const char* name;
        bool lit;
    } cases[] = {{"3", true},  {"3|x|40", true}, {"x|3", true},  {"4|3", true}, {"40|3", false},
                 {"4", false}, {"", false},      {"0|3", false}, {"3a", false}, {"25", false}};
    for (const auto& c : cases)
        EXPECT_EQ(PopPage_TechPage::IsLineLit(c.name, full), c.lit) << c.name;
}

// Where an item's upper edge lands below the view's top, in view units, at a scroll position.
float ItemTopInView(std::int32_t item, const PopPage_TechPage::TreeView& tree, float position) {
    // Items count from 0 and Position is read by position number, hence the + 1. The 120 goes from
    // the item's centre to its upper edge: a centre at y 1702 gives 1822, which in a tree 4200
    // high, with its top at 2100, is 278 units below the top before scaling.
    const float itemTop = TechItem::Position[static_cast<std::size_t>(item) + 1].y + 120.0f;
    // Scroll position 1 is the top of the tree and 0 its end. At scale 0.8 in a view of 1072 the
    // whole way is 4200 * 0.8 - 1072 = 2288 units.
    const float scrolled = (1.0f - position) * (tree.contentHeight * tree.scale - tree.viewHeight);
    return (tree.contentHeight * 0.5f - itemTop) * tree.scale - scrolled;
}

TEST(TechTree, TheOpeningScrollBringsTheFirstOpenPositionToTheTopOfTheView) {
    // The tree's content as the page has it, in the views of a 16:9 or 21:9 window and of 4:3.
    for (const float viewHeight : {712.0f, 1072.0f}) {
        const PopPage_TechPage::TreeView tree{4200.0f, viewHeight, PopPage_TechPage::TreeScale(viewHeight)};
        for (std::int32_t item : {0, 1, 5, 12, 18}) {
            // The item should come to rest 8 units below the view's top. For item 0 at scale 0.8
            // the edge is 278 * 0.8 = 222.4 down, so the scroll covers 214.4 of 2288 units and the
            // position is about 0.906.
            const float position = PopPage_TechPage::FocusPosition(item, tree);
            EXPECT_NEAR(ItemTopInView(item, tree, position), 8.0f, 0.01f) << "item " << item;
        }
        // A new plane's tree opens with its first three rows whole in sight (positions 1 to 4),
        // and the next row wholly in or wholly out of the view: no row is cut at its foot.
        const float opening = PopPage_TechPage::FocusPosition(0, tree);
        // Twice the 120 from centre to edge. At scale 0.8 an item is 192 high, so item 0 reaches
        // from 8 to 200 in the view.
        const float itemHeight = 240.0f * tree.scale;
        for (std::int32_t item : {0, 1, 2, 3})
            EXPECT_LE(ItemTopInView(item, tree, opening) + itemHeight, viewHeight)
                << "item " << item << " in " << viewHeight;
        for (std::int32_t item : {4, 6, 10}) {
            const float top = ItemTopInView(item, tree, opening);
            EXPECT_TRUE(top >= viewHeight || top + itemHeight <= viewHeight)
                << "item " << item << " cut at the foot of a view of " << viewHeight;
        }
    }
    // Where the view is tall enough the tree keeps four fifths of its points' scale.
    EXPECT_FLOAT_EQ(PopPage_TechPage::TreeScale(1072.0f), 0.8f);
    EXPECT_LT(PopPage_TechPage::TreeScale(712.0f), 0.8f);
    // Near the foot of the tree the scroll stops at its end instead of running past it.
    const PopPage_TechPage::TreeView wide{4200.0f, 712.0f, PopPage_TechPage::TreeScale(712.0f)};
    EXPECT_FLOAT_EQ(PopPage_TechPage::FocusPosition(24, wide), 0.0f);
    // Scaled, this tree is 320 high in a view of 712, so there is no way to scroll; the result
    // must be the top, not a quotient of a negative length.
    EXPECT_FLOAT_EQ(PopPage_TechPage::FocusPosition(0, {400.0f, 712.0f, 0.8f}), 1.0f) << "a tree shorter than its view";
}

} // namespace
} // namespace ZarnGUI
