// A plane's values as the hangar's pages show them: the information page, the full list and the
// level-up page must show every value they share alike, for every plane of the shipped tables,
// both for a plane the player has not got and for one he flies with technology and equipment.
#include "engine/scene/game_object.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/hangar/info/pop_page_plane_info.h"
#include "game/hangar/info/view_plane_detail_page.h"
#include "game/hangar/refit/blueprint_item.h"
#include "game/hangar/refit/pop_page_upgrade_plane_page.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/market/market_confirm_pages.h"
#include "game/store/market/market_rec_item.h"
#include "game/store/push_plane/push_plane_item.h"
#include "game/teams/hub/pop_page_donate_request.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Zarn {
namespace {

using ZarnGUI::PageMgr;
using ZarnGUI::PageParam;

/// What a page shows of one plane: its attribute values by type, its level, its technology
/// progress, its special gains by type and its score.
struct Shown {
    // Keyed by type, so pages can be compared even where they order or group their rows
    // differently.
    std::map<PlaneAttrType, std::string> values;
    std::string level;
    std::string tech;
    std::map<PlaneAttrType, std::string> gains;
};

// The full list shows label and value as one rich text, the information page the bare value.
// Wrapping the bare value in the same way lets the two be compared for equality.
std::string DetailLine(const std::string& label, const std::string& value) {
    return UIDataUtils::GetPlaneDetailRichText(label, value);
}

// Reads the same plane through three separate views, each reduced to plain strings, so a test can
// set them side by side. The shipped tables are loaded once per test in SetUp, and the player
// starts without planes until FlyEveryPlane is called.
class PlaneFiguresTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        for (const char* name : {"planeUpgradeData", "planeUpgradeAttr", "planeBasicAttr", "planeSpecAttr",
                                 "techProperty", "techMaxLev", "techPath", "techExp", "techPrice", "techEtc",
                                 "equipmentAttr", "premiumData", "planeScore", "planeCharacter"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        WriteConfig("planeCharMisc", testing_support::ShippedConfigText("planeCharMisc"));
        // A season runs whose two theme planes fly four levels higher, and come at level 5.
        WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10, "SznManPlnAddLv": 4})");
        WriteConfig("seasonManualMisc", R"({"diamondPerLev": 60, "advLev": 5, "expPlaneDuration": 3,
            "season": [{"id": 1, "nb": 1, "s": "2000-01-01 08:00:00", "d": 100000, "pln": "B01,A01"}]})");
        AddPage("PopPage_PlaneInfo", "PopPage_PlaneInfo");
    }

    static std::vector<std::string> Planes() { return CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneList(); }

    /// Every plane owned at its top level, with technology, two pieces of equipment and one of
    /// them being strengthened.
    static void FlyEveryPlane() {
        // Five JSON texts grow side by side, one entry per plane, and get their closing brackets
        // only when they are imported.
        std::string owned = "[";
        std::string levels = "{";
        std::string tech = "{";
        std::string equipment = "{";
        std::string timing = "{";
        const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
        const auto now = static_cast<std::int64_t>(TimeManager::InstAC()->ServerTime());
        for (const std::string& plane : Planes()) {
            // The opening bracket alone makes the size 1, so the first plane gets no comma and
            // every later one does. All five texts gain an entry in each round, so one test serves
            // them all.
            const char* comma = owned.size() > 1 ? "," : "";
            // The top level depends on the plane's class, so it is looked up for each plane.
            const std::int32_t top = upgrades->GetPlaneMaxLevelByPlaneCategory(PlaneLookup::GetPlaneCategory(plane));
            owned += comma + ("\"" + plane + "\"");
            levels += comma + ("\"" + plane + "\":" + std::to_string(top));
            tech += comma + ("\"" + plane + R"(":{"1":3,"4":2})");
            equipment += comma + ("\"" + plane + R"(":["A_1_3_0_0","E_1_1_0_0"])");
            // The key joins "Equip_", the plane code and the first equipment code of the line
            // above, so the two must change together. With s set 10 before the server time and t
            // at 600, the strengthening is still under way while the pages are read.
            timing += comma + ("\"Equip_" + plane + R"(_A_1_3_0_0":{"s":)" + std::to_string(now - 10) + R"(,"t":600})");
        }
        // Only the first element names std::pair; the list's type is deduced from it, which lets
        // the others be bare braces.
        for (const auto& [key, text] : {std::pair{"OwnerPlanes", owned + "]"},
                                        {"PlaneLevel", levels + "}"},
                                        {"OwnerTechnology", tech + "}"},
                                        {"Equipment", equipment + "}"},
                                        {"Timing", timing + "}"}})
            UserProfile::Inst().ImportKey(key, engine::Value(text));
    }

    // Opens the popup in view mode, copies out what it shows and hides it before returning, so the
    // calls can follow one another for every plane. The checks made on the way concern this page
    // alone: its headline figures, its gains heading and its score.
    Shown InformationPage(const std::string& plane) {
        auto param = PageParam::Hash("planeCode", plane, "IsViewMode", true);
        auto* page = dynamic_cast<ZarnGUI::PopPage_PlaneInfo*>(PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get()));
        EXPECT_NE(page, nullptr);
        Shown shown;
        // The fatal gtest assertions cannot be used in a function that returns a value, so the
        // failure is recorded above and an empty result is returned. The caller then stops at its
        // check for empty values.
        if (page == nullptr)
            return shown;
        // The page spreads its attributes over five lists; merged by type they form one map to
        // hold against the full list.
        for (auto* list :
             {&page->AttrList1(), &page->AttrList2(), &page->AttrList3(), &page->AttrList4(), &page->AttrList5()})
            for (int i = 0; i < list->Count(); ++i)
                shown.values[list->GetItem(i)->type] = list->GetItem(i)->Value();
        // The headline figures repeat four of the list's values.
        for (const auto& [type, text] : {std::pair{PlaneAttrType::Agility, page->Agility()},
                                         {PlaneAttrType::Armor, page->Armor()},
                                         {PlaneAttrType::MTraceAbility, page->MTrace()},
                                         {PlaneAttrType::CDmgRdc, page->CDmgRdc()}})
            EXPECT_EQ(text, shown.values[type]) << plane << " headline " << PlaneAttrTypeName(type);
        // The summary: class, type, level, technology; the special gains under their own heading.
        auto& summary = page->AttrList();
        EXPECT_GE(summary.Count(), 4);
        // Level and technology are found by position, rows 2 and 3, so a change in the summary's
        // order must be followed here. The check above does not stop the function, and this
        // condition keeps a short list from being read past its end.
        if (summary.Count() >= 4) {
            shown.level = summary.GetItem(2)->Value();
            shown.tech = summary.GetItem(3)->Value();
        }
        auto& gains = page->GainList();
        for (int i = 0; i < gains.Count(); ++i)
            shown.gains[gains.GetItem(i)->type] = gains.GetItem(i)->Value();
        // The heading for special gains must be there exactly when the list below it has rows.
        EXPECT_EQ(page->HasGains(), gains.Count() > 0) << plane;
        // The score reads as a count, its thousands grouped ("1,356") as every page writes them.
        EXPECT_EQ(page->PlaneScoreText(), NumberText::Count(ProfileMgr::PlaneProfile()->GetPlaneScore(plane))) << plane;
        PageMgr::Hide("PopPage_PlaneInfo", false);
        return shown;
    }

    // Builds the panel on an object of its own, lets it run for 35 frames after ShowPlane, and
    // copies the texts out before the object is destroyed. The result holds strings of its own and
    // does not depend on the panel.
    Shown FullList(const std::string& plane) {
        engine::GameObject& object = engine::GameObject::Create("PlaneDetail");
        // The object stays inactive until both components are attached, so the panel first becomes
        // active with its RootModelView already beside it.
        object.SetActive(false);
        object.AddComponent<RootModelView>();
        auto& panel = object.AddComponent<ZarnGUI::ViewPlaneDetailPage>();
        object.SetActive(true);
        panel.ShowPlane(plane);
        Frames(35);
        Shown shown;
        for (int i = 0; i < panel.DetailAttr().Count(); ++i) {
            const auto& row = *panel.DetailAttr().GetItem(i);
            // Rows of type None stand for no attribute. Kept, they would all fall under one key,
            // and the comparison would look for that key on the information page.
            if (row.type != PlaneAttrType::None)
                shown.values[row.type] = row.Value();
        }
        for (int i = 0; i < panel.MainAttr().Count(); ++i)
            shown.gains[panel.MainAttr().GetItem(i)->type] = panel.MainAttr().GetItem(i)->Value();
        shown.level = panel.Level();
        shown.tech = panel.TechProgress();
        engine::Object::Destroy(&object);
        Frames(1);
        return shown;
    }

    /// The level-up page's list of values, for a plane at its top level or not flown.
    static std::string LevelUpValues(const std::string& plane) {
        // The model works here without a page behind it. PlaneCode has to be set before
        // RefreshPage, which makes the text that Attr then returns.
        ZarnGUI::PopPage_UpgradePlanePageModel model(nullptr);
        model.PlaneCode = plane;
        model.RefreshPage();
        return model.Attr();
    }
};

TEST_F(PlaneFiguresTest, EveryPageShowsEachPlanesValuesAlikeWhetherOrNotThePlayerFliesIt) {
    // An empty or badly shortened catalogue would let the loops below pass with little or nothing
    // checked.
    ASSERT_GE(Planes().size(), 16U);
    ASSERT_EQ(PlaneAttrDisplay::ShownLevel("B01"), 5) << "the theme plane comes at its raised level";
    // The pass without planes must come first: FlyEveryPlane changes the profile for the rest of
    // the test and nothing takes it back.
    for (const bool flown : {false, true}) {
        if (flown)
            FlyEveryPlane();
        for (const std::string& plane : Planes()) {
            SCOPED_TRACE(plane + (flown ? " flown" : " not flown"));
            // Confirms that the profile is in the state this pass means to test before its pages
            // are compared.
            EXPECT_EQ(ProfileMgr::PlaneProfile()->IsPlaneUsable(plane), flown);
            const Shown info = InformationPage(plane);
            const Shown list = FullList(plane);
            ASSERT_FALSE(info.values.empty());
            // Compared in one direction only: each value of the full list must be on the
            // information page, but that page may show values the full list leaves out.
            for (const auto& [type, text] : list.values) {
                const std::string label = LocalizeUtils::GetPlaneAttrName(type);
                ASSERT_TRUE(info.values.contains(type)) << PlaneAttrTypeName(type);
                EXPECT_EQ(text, DetailLine(label, info.values.at(type))) << PlaneAttrTypeName(type);
            }
            EXPECT_EQ(list.level, DetailLine(LanguageManager::GetValue("PlaneLevel2"), info.level));
            EXPECT_EQ(list.tech, DetailLine(LanguageManager::GetValue("TechUpgrade2"), info.tech));
            // The special gains must match completely. Equal sizes, together with a lookup of each
            // type from the information page, rule out an extra gain on either side.
            ASSERT_EQ(list.gains.size(), info.gains.size());
            for (const auto& [type, text] : info.gains)
                EXPECT_EQ(list.gains.at(type), DetailLine(LocalizeUtils::GetPlaneAttrName(type), text))
                    << PlaneAttrTypeName(type);

            // The level-up page lists the values of the level's attributes, written alike.
            const auto gains = CfgDataCollection::GetTextCfg<PlaneUpgradeAttrCfgData>()->GetAddAttrDic(
                PlaneLookup::GetPlaneCategory(plane), PlaneAttrDisplay::ShownLevel(plane));
            // The table only decides which attributes appear and in what order; the values are
            // those read from the information page. Two attributes give "name: value", a line
            // break, then "name: value".
            std::string expected;
            for (const auto& entry : gains)
                expected += LocalizeUtils::GetPlaneAttrName(entry.first) + ": " + info.values.at(entry.first) + "\n";
            // Drops the break after the last line. The check for an empty text comes first because
            // back() must not be called on an empty string, which is what a level without
            // attributes leaves.
            while (!expected.empty() && expected.back() == '\n')
                expected.pop_back();
            EXPECT_EQ(LevelUpValues(plane), expected);
        }
    }
}

/// What the hangar's blueprint card, the market's blueprint question and a donation request show
/// of one plane's blueprints: the count and how full the bar is.
struct Bar {
    // The text is held over needed, such as "12/30"; fill is the share of the bar, from 0 to 1.
    std::string text;
    float fill = 0.0f;
};

// Feeds one plane to the three models directly, without opening a page, and returns their bars in
// the order card, market, donation. All three draw on the profile as it stands at the call, so the
// caller must import the stage's data first.
std::vector<Bar> BlueprintBars(const std::string& plane) {
    ZarnGUI::BlueprintItem card;
    card.SetUp(plane, ProfileMgr::PlaneProfile()->IsPlaneOwned(plane));
    ZarnGUI::PopPage_MarketBluePrintConfirmPageModel market(nullptr);
    MarketRecItem record;
    // A sample offer for the plane; its cost of 100 gold repeats the price handed to RefreshPage,
    // so record and price agree.
    record.k1 = "LT";
    record.objectID = plane;
    record.stock = 5;
    record.amout = 10;
    record.costType = "gold";
    record.cost = 100;
    market.RefreshPage(record, ResCost("gold", 100));
    ZarnGUI::DonationBpModel donation;
    donation.SetUp(plane);
    return {{card.UpgradeBlueprintProgressHint(), card.ProgressSlider()},
            {market.UpgradeBlueprintProgressHint(), market.ProgressSlider()},
            {donation.BpProgressStr(), donation.BpProgress()}};
}

TEST_F(PlaneFiguresTest, EveryBlueprintBarFillsAsFarAsTheCountBesideItSays) {
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    struct Stage {
        const char* what;
        bool owned;
        bool atTop;
        std::int32_t held;
    };
    // Every stage writes ownership, levels and counts for all planes, including level 1 for planes
    // not owned, so none relies on what the stage before left.
    for (const Stage& stage : {Stage{"not owned", false, false, 0}, Stage{"at level 1", true, false, 12},
                               Stage{"at the top level", true, true, 10}}) {
        std::string owned = "[";
        std::string levels = "{";
        std::string held = "{";
        for (const std::string& plane : Planes()) {
            // The comma follows held, which gains an entry in every round. The owned list may stay
            // empty for a whole stage, so it tests its own size instead.
            const char* comma = held.size() > 1 ? "," : "";
            const std::int32_t top = upgrades->GetPlaneMaxLevelByPlaneCategory(PlaneLookup::GetPlaneCategory(plane));
            if (stage.owned)
                owned += (owned.size() > 1 ? "," : "") + ("\"" + plane + "\"");
            levels += comma + ("\"" + plane + "\":" + std::to_string(stage.atTop ? top : 1));
            held += comma + ("\"" + plane + "\":" + std::to_string(stage.held));
        }
        UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(owned + "]"));
        UserProfile::Inst().ImportKey("PlaneLevel", engine::Value(levels + "}"));
        UserProfile::Inst().ImportKey("Blueprint", engine::Value(held + "}"));
        for (const std::string& plane : Planes()) {
            SCOPED_TRACE(plane + " " + stage.what);
            // The gauge serves as the reference. It is first checked against the stage and the
            // upgrade table, then each bar is checked against it, which tells a wrong gauge from a
            // wrong page.
            const BlueprintGauge gauge = ProfileMgr::PlaneLevelProfile()->GetBlueprintGauge(plane);
            ASSERT_EQ(gauge.atTop, stage.atTop);
            ASSERT_EQ(gauge.held, stage.held);
            const std::int32_t level = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(plane);
            // At the top level the count is over the most the table keeps, below it over the next step.
            EXPECT_EQ(gauge.needed, stage.atTop ? upgrades->GetMaxBlueprint(PlaneLookup::GetPlaneCategory(plane), level)
                                                : upgrades->GetUpgradeBlueprint(plane, level));
            // If 12 are held and 30 needed, the bar stands at 0.4. With 12 held and 10 needed the
            // ratio of 1.2 is cut to 1. Where nothing is needed the bar is full, which also avoids
            // dividing by zero.
            const float fill = gauge.needed > 0
                                   ? std::min(1.0f, static_cast<float>(gauge.held) / static_cast<float>(gauge.needed))
                                   : 1.0f;
            for (const Bar& bar : BlueprintBars(plane)) {
                // The count is not cut as the fill is: 12 held of 10 needed must still read
                // "12/10" beside a full bar.
                EXPECT_EQ(bar.text, std::to_string(gauge.held) + "/" + std::to_string(gauge.needed));
                EXPECT_FLOAT_EQ(bar.fill, fill) << bar.text;
            }
        }
    }
}

// Runs over the pushed planes twice, first with no sale on record and then with every plane marked
// as sold. The card's price must equal the one GetPurchaseInfo gives, and that one must be the
// catalogue's Cost before a sale and its SecBuyCost after.
TEST_F(PlaneFiguresTest, APushedPlanesCardAsksThePriceItsPurchaseTakes) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // Holds an entry for every plane, pushed or not; the loop below picks out the pushed ones.
    std::string sold = "{";
    for (const std::string& plane : Planes())
        sold += (sold.size() > 1 ? "," : "") + ("\"" + plane + "\": 1");
    // Counts the pushed planes whose two prices differ. Were there none, the second pass could not
    // tell whether the buy-back price was used at all.
    int differing = 0;
    for (const bool wasSold : {false, true}) {
        // The text in sold is still open, so the first closing brace ends it and the second ends
        // the object around it.
        if (wasSold)
            UserProfile::Inst().ImportKey("GameEtc", engine::Value(R"({"sellPlane": )" + sold + "}}"));
        for (const std::string& plane : Planes()) {
            if (!catalogue->IsPushPlane(plane))
                continue;
            SCOPED_TRACE(plane + (wasSold ? " sold before" : ""));
            const auto row = catalogue->GetPlaneEtcInfo(plane);
            ZarnGUI::PushPlaneItem card;
            card.SetUp(*row, false);
            // The question and the purchase take the catalogue's purchase price.
            std::int32_t kind = 0;
            ResCost asked;
            // Kind and price come back through the arguments. Kind starts at 0, so the check below
            // fails if the call leaves it untouched.
            catalogue->GetPurchaseInfo(plane, kind, asked);
            ASSERT_GE(kind, 1);
            EXPECT_EQ(card.Price().Cost().CostType, asked.CostType);
            EXPECT_EQ(card.Price().Cost().CostValue, asked.CostValue);
            EXPECT_EQ(asked.CostValue, wasSold ? row->SecBuyCost.CostValue : row->Cost.CostValue);
            // The whole condition is tested before the question mark, so a plane adds 1 only in
            // the second pass and only if its prices differ.
            differing += wasSold && row->SecBuyCost.CostValue != row->Cost.CostValue ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0) << "some pushed plane is bought back at another price than its first";
}

} // namespace
} // namespace Zarn
