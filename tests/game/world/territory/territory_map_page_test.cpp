#include "game/world/territory/pages/territory_map_page.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/binding/root_model_view.h"
#include "game/world/territory/data/territory_profile.h"
#include "tests/game/world/territory/territory_fixture.h"

#include <gtest/gtest.h>

namespace {

using ZarnGUI::TerritoryMapPage;

class TerritoryMapPageTest : public testing_support::TerritoryFixture {};

// A battle box names a kind of chest by its hundreds and takes the level of the region it was won
// on (level 1 for a region the table does not know); the chest ids themselves pass unchanged.
TEST_F(TerritoryMapPageTest, ABattleBoxOpensTheChestOfItsRegionsLevel) {
    const struct {
        std::int32_t region, box, chest;
    } cases[] = {{1002, 30250, 3022}, {1003, 30105, 3013},  {1001, 30101, 3011},
                 {9999, 30105, 3011}, {1002, 30100, 30100}, {1002, 3012, 3012}};
    for (const auto& c : cases)
        EXPECT_EQ(TerritoryMapPage::BoxChestId(c.region, c.box), c.chest) << c.region << " " << c.box;
}

TEST_F(TerritoryMapPageTest, ARegionsListOffersItsLastBoxThatIsSet) {
    EXPECT_EQ(TerritoryMapPage::LastChest({30101, 30102, 0}), 30102);
    EXPECT_EQ(TerritoryMapPage::LastChest({0, 0}), 0);
    EXPECT_EQ(TerritoryMapPage::LastChest({}), 0);
}

// The legend names every squadron whose regions are painted, each once in its regions' colour,
// the player's own first and then by the regions held; guarded regions and rows without a name
// add nothing, and a map with no squadron on it has no legend.
TEST_F(TerritoryMapPageTest, TheLegendNamesEachPaintedSquadronOnceInItsColour) {
    SignIn(7);
    Zarn::UserProfile::Inst().SetTeamId(12);
    engine::GameObject& object = engine::GameObject::Create("Map");
    object.AddComponent<Zarn::RootModelView>();
    auto& page = object.AddComponent<TerritoryMapPage>();
    page.RefreshLegend();
    EXPECT_FALSE(page.HasLegend()) << "no squadron holds a region yet";

    Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->LoadProfile(*engine::Json::Parse(R"({"#Territory": [
        [1001, 6, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Blue Sky", 4, 2],
        [1002, 6, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Blue Sky", 4, 2],
        [2002, 9, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Gale Riders", 5, 3],
        [2003, 9, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Gale Riders", 5, 3],
        [2001, 9, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Gale Riders", 5, 3],
        [1003, 12, 0, 0, 0, 231113, 0, 0, 1699000000, 0, "Red Wings", 3, 1]]})")
                                                                      .AsDict());
    page.RefreshLegend();
    ASSERT_TRUE(page.HasLegend());
    ASSERT_EQ(page.LegendList().Count(), 3);
    const struct {
        const char* name;
        engine::Color colour;
        bool own;
    } expected[] = {{"Red Wings", {60 / 255.0f, 200 / 255.0f, 1.0f, 1.0f}, true},
                    {"Gale Riders", {128 / 255.0f, 1.0f, 0.0f, 1.0f}, false},
                    {"Blue Sky", {1.0f, 176 / 255.0f, 46 / 255.0f, 1.0f}, false}};
    for (int i = 0; i < 3; ++i) {
        const auto& line = *page.LegendList().GetItem(i);
        EXPECT_EQ(line.Name(), expected[i].name) << i;
        EXPECT_EQ(line.Own(), expected[i].own) << i;
        EXPECT_NEAR(line.Swatch().r, expected[i].colour.r, 0.01f) << i;
        EXPECT_NEAR(line.Swatch().g, expected[i].colour.g, 0.01f) << i;
        EXPECT_NEAR(line.Swatch().b, expected[i].colour.b, 0.01f) << i;
        EXPECT_EQ(line.Swatch().a, 1.0f) << "a swatch is drawn solid";
    }
}

} // namespace
