#include "game/world/territory/pages/territory_map_page.h"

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

} // namespace
