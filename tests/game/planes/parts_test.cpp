/*
 * Follows the parts data in from two sides: the `partsEtc` table with its prices and repository
 * volumes, and the player's `Parts` profile with the level and the amounts held. The two meet in
 * the level, which the profile limits to the table's highest and uses to find its maximum volume.
 * Broken table text throws to the caller, whereas profile text that is no object falls back to an
 * empty repository.
 */
#include "engine/base/errors.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/parts_cfg_data.h"
#include "game/planes/progression/parts_profile.h"

#include "game/data/profile_fixture.h"

#include <string>

namespace Zarn {
namespace {

class PartsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The volume rows leave out levels 2 to 4, so a level can lie within the range and still
        // have no row.
        WriteConfig("partsEtc", R"({"buy": {"P1": 5, "P2": "8"}, "sell": {"P1": 50},
                                   "repVolume": {"0": 30, "1": 40, "5": 100},
                                   "repPrice": {"1": "JB:2000", "3": "diamond:200"}})");
    }
    static std::shared_ptr<PartsCfgData> Table() { return CfgDataCollection::GetTextCfg<PartsCfgData>(); }
};

TEST_F(PartsTest, TablePricesAndClampedRepositoryVolumes) {
    const auto table = Table();
    // The `buy` and `sell` rows hold bare amounts; the currency comes with the getter, diamond for
    // buying and gold for selling.
    EXPECT_EQ(table->GetBuyPartPrice("P1"), ResCost("diamond", 5));
    EXPECT_EQ(table->GetBuyPartPrice("P2"), ResCost("diamond", 8)) << "a text amount is parsed";
    EXPECT_EQ(table->GetBuyPartPrice("P6"), ResCost()) << "a part without a price costs the empty cost";
    EXPECT_EQ(table->GetSellPartPrice("P1"), ResCost("gold", 50));
    EXPECT_EQ(table->GetSellPartPrice("P2"), ResCost());
    // The highest level listed, not the number of rows, which is three.
    EXPECT_EQ(table->MaxRepositoryLevel(), 5);
    struct Case {
        std::int32_t level;
        std::int32_t volume;
    };
    // Levels are clamped to 0 to 5 first, so -1 reads row 0 (30) and 9 reads row 5 (100). Level 3
    // needs no clamping but has no row, and gives 0 rather than a neighbour's volume.
    for (const auto& c : {Case{-1, 30}, Case{0, 30}, Case{1, 40}, Case{3, 0}, Case{5, 100}, Case{9, 100}})
        EXPECT_EQ(table->GetRepositoryVolume(c.level), c.volume) << "level " << c.level;
    EXPECT_EQ(table->GetUpgradeRepositoryPrice(3), ResCost("diamond", 200));
    EXPECT_EQ(table->GetUpgradeRepositoryPrice(1), ResCost("JB", 2000)) << "the id is kept as written";
    EXPECT_EQ(table->GetUpgradeRepositoryPrice(2), ResCost());
}

TEST_F(PartsTest, MalformedTablesFailTheirLoadForTheCaller) {
    // In turn: a level that is no number, a cost without its colon, a missing `sell`, and a root
    // that is an array.
    for (const std::string text : {R"({"buy": {}, "sell": {}, "repVolume": {"x": 1}, "repPrice": {}})",
                                   R"({"buy": {}, "sell": {}, "repVolume": {}, "repPrice": {"1": "gold200"}})",
                                   R"({"buy": {}, "repVolume": {}, "repPrice": {}})", "[1]"}) {
        WriteConfig("partsEtc", text);
        EXPECT_THROW(Table(), engine::Error) << text;
    }
}

TEST_F(PartsTest, ProfileClampsTheLevelAndSkipsAmountsThatAreNoNumbers) {
    UserProfile::Inst().ImportKey("Parts",
                                  engine::Value(std::string(R"({"Level": 9, "P1": 15, "P3": "4", "P4": "x"})")));
    const auto parts = ProfileMgr::PartsProfile();
    EXPECT_EQ(parts->RepositoryLevel(), 5);
    EXPECT_EQ(parts->GetPartNum("P1"), 15);
    EXPECT_EQ(parts->GetPartNum("P2"), 0);
    EXPECT_EQ(parts->GetPartNum("P3"), 4);
    EXPECT_EQ(parts->GetPartNum("P4"), 0);
    // 15 + 4: the unreadable P4 adds nothing, and `Level` is not counted as a part.
    EXPECT_EQ(parts->GetRepositoryCurrentVolume(), 19);
    EXPECT_EQ(parts->GetRepositoryMaxVolume(), 100);

    // A second load replaces the whole state: nothing of the 19 parts or of level 5 is left, and
    // the maximum is row 0's 30.
    parts->LoadProfile(std::string("[]"));
    EXPECT_EQ(parts->RepositoryLevel(), 0);
    EXPECT_EQ(parts->GetRepositoryCurrentVolume(), 0) << "a text that is not an object leaves no parts";
    EXPECT_EQ(parts->GetRepositoryMaxVolume(), 30);
}

} // namespace
} // namespace Zarn
