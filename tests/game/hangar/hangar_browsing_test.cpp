/*
 * Builds small plane catalogues as config text, signs a player in with a chosen list of owned
 * planes, and checks which planes the carousel offers and how many class tabs the main page gives.
 * A test calls Use with its rows and owned list, then questions the two components that Use leaves
 * in _han and _page. The test that changes ownership afterwards refreshes the carousel again
 * before reading it. The gain formatting test stands apart and needs no player or catalogue.
 */
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/hangar/main/main_page.h"
#include "game/planes/progression/plane_profile.h"

#include "game/data/profile_fixture.h"
#include "game/planes/shipped_catalogue.h"

#include <string>
#include <vector>

namespace Zarn {
namespace {

using Codes = std::vector<std::string>;

// Row writes its 22 fields in exactly this order, so a column added, dropped or moved here must
// change there too.
constexpr const char* kHeader = "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|"
                                "date|sellGold|secBuyCost|devCharScale|scoreFix";

// Row("C09", "C", 109, "0") gives an entry keyed C09 that starts "C09|0|C|Blance|109|0|unlock";
// the fields no test varies are fixed.
std::string Row(const std::string& code, const std::string& category, int ord, const std::string& open = "1",
                const std::string& availability = "unlock") {
    return "\"" + code + "\": \"" + code + "|" + open + "|" + category + "|Blance|" + std::to_string(ord) + "|0|" +
           availability + "|level|1|gold:100|gold:100|0|1|1|0|0.1|gold:1|1970-01-01|10|gold:100|1|1\"";
}

// The column names go in as the entry "id", so each row can follow with a leading comma and an
// empty list still closes to valid JSON.
std::string Catalogue(const std::vector<std::string>& rows) {
    std::string text = std::string("{\"id\": \"") + kHeader + "\"";
    for (const std::string& row : rows)
        text += ", " + row;
    return text + "}";
}

class HangarBrowsingTest : public testing_support::ProfileFixture {
protected:
    void Use(const std::vector<std::string>& rows, const std::string& owned) {
        WriteConfig("planeEtcInfo", Catalogue(rows));
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        SignIn(7);
        UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(owned));
        engine::GameObject& object = engine::GameObject::Create("Hangar");
        _han = &object.AddComponent<Han>();
        _han->RefreshShowPlaneNames();
        _page = &engine::GameObject::Create("MainPage").AddComponent<ZarnGUI::MainPage>();
    }
    // Both pointers are null until Use has run, and the game objects made there hold the
    // components, so nothing here deletes them.
    Han* _han = nullptr;
    ZarnGUI::MainPage* _page = nullptr;
};

TEST(PlaneAttrGain, ALossKeepsItsOwnSignAndAGainGetsAPlus) {
    const struct {
        float percent;
        const char* text;
    } cases[] = {{20.0f, "+20%"}, {12.5f, "+12.5%"}, {0.0f, "+0%"}, {-5.0f, "-5%"}, {-0.5f, "-0.5%"}};
    for (const auto& c : cases)
        EXPECT_EQ(PlaneAttrDisplay::FormatGain(c.percent), c.text) << c.percent;
}

TEST_F(HangarBrowsingTest, TheCarouselShowsOpenPlanesOfEachClassInTableOrder) {
    // C02 is listed before C01 on purpose: the expected order comes from ord, 101 before 102, not
    // from the place in the text.
    Use({Row("C02", "C", 102), Row("C01", "C", 101), Row("C09", "C", 109, "0"), Row("B01", "B", 201),
         Row("B07", "B", 207, "1", "push"), Row("A01", "A", 301)},
        R"(["C01"])");
    EXPECT_EQ(_han->GetDisplayPlanes(PlaneCategory::C), (Codes{"C01", "C02"})) << "a closed plane is not shown";
    EXPECT_EQ(_han->GetDisplayPlanes(PlaneCategory::B), Codes{"B01"}) << "a pushed plane shows only when owned";
    EXPECT_TRUE(_han->GetDisplayPlanes(PlaneCategory::S).empty());
    EXPECT_TRUE(_han->isInDisplayPlanes("A01"));
    EXPECT_FALSE(_han->isInDisplayPlanes("C09"));

    UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["C01", "B07"])")));
    _han->RefreshShowPlaneNames();
    EXPECT_EQ(_han->GetDisplayPlanes(PlaneCategory::B), (Codes{"B07", "B01"}))
        << "an owned pushed plane weighs 10,000 and its owned place less, and comes first";
}

TEST_F(HangarBrowsingTest, AClassOpensAtItsHighestNumberedOwnedPlane) {
    Use({Row("A03", "A", 303), Row("A12", "A", 312), Row("A15", "A", 315)}, R"(["A03", "A12"])");
    // The candidates are passed in directly, while ownership comes from the profile: A15 has the
    // highest number but is not owned, so A12 wins over A03.
    EXPECT_EQ(Han::GetMaxIdAndOwnerPlane({"A03", "A12", "A15"}, PlaneCategory::A), "A12");
    EXPECT_EQ(Han::GetMaxIdAndOwnerPlane({"A15"}, PlaneCategory::A), "A15") << "none owned: the first listed";
    EXPECT_EQ(Han::GetMaxIdAndOwnerPlane({}, PlaneCategory::A), "");
}

TEST_F(HangarBrowsingTest, TabsRunToTheFirstClassWithoutPlanes) {
    Use({Row("C01", "C", 101), Row("B01", "B", 201), Row("S01", "S", 401)}, R"(["C01"])");
    EXPECT_EQ(_page->GetCategoryCount(), 2) << "A has no planes, so S is never a tab";
}

TEST_F(HangarBrowsingTest, EveryClassWithPlanesGivesAllTwelveTabs) {
    // Listed from the lowest class to the highest; the page's list runs the other way, so Navy
    // lands at index 0 and C at 11.
    const char* classes[] = {"C", "B", "A", "S", "S2", "X", "X2", "X3", "X4", "Air", "Army", "Navy"};
    std::vector<std::string> rows;
    int ord = 1;
    for (const char* name : classes)
        rows.push_back(Row(std::string(name) + "01", name, ord++));
    Use(rows, R"(["C01"])");
    EXPECT_EQ(_page->GetCategoryCount(), 12);
    _page->RefreshPlaneCategory();
    ASSERT_EQ(_page->PlaneCategoryList().Count(), 12);
    EXPECT_EQ(_page->PlaneCategoryList().GetItem(0)->category, PlaneCategory::Navy) << "the highest class first";
    EXPECT_EQ(_page->PlaneCategoryList().GetItem(11)->category, PlaneCategory::C);
}

} // namespace
} // namespace Zarn
