/*
 * Checks the upgrade table and the plane levels built on it: what each step costs, how replied
 * levels are clamped, and how far the blueprints held would carry a plane. The fixture writes the
 * catalogue, which ties a plane code to its class, and then the small table below, keyed by class
 * and level. Lookups by plane need both. The level tests feed levels and blueprints in separate
 * replies and read answers that combine them.
 */
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include "game/data/profile_fixture.h"
#include "shipped_catalogue.h"

#include <string>

namespace Zarn {
namespace {

// A key such as C_1 is the step from level 1 to level 2 of class C. The gaps are deliberate: C_3
// has blueprints but no gold, and C_2 is written as text to show that it reads as a number.
constexpr const char* kTable = R"({
    "blueprint": {"C_1": 10, "C_2": "20", "C_3": 40, "B_1": 0},
    "maxBlueprint": {"C_1": 30, "C_2": 60},
    "gold": {"C_1": 1000, "C_2": 1500},
    "exp": {"C_1": 20},
    "exchangeGold": {"C": 20, "B": 50},
    "donationGold": {"C": 10},
    "donationEqualNum": {"C": 1},
    "maxLevel": {"C": 4, "B": 3}})";

class PlaneLevelsTest : public testing_support::ProfileFixture {
protected:
    // The upgrade table is written last, so kTable is the one in force even if the loop wrote a
    // table of the same name.
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        WriteConfig("planeUpgradeData", kTable);
    }
    static void Reply(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static std::shared_ptr<PlaneUpgradeCfgData> Table() { return CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>(); }
};

TEST_F(PlaneLevelsTest, UpgradeTableLookupsAndTheirUnreachableSteps) {
    const auto table = Table();
    EXPECT_EQ(table->GetUpgradeBlueprint("C01", 1), 10);
    EXPECT_EQ(table->GetUpgradeBlueprint("C01", 2), 20);
    // Level 4 is the top of class C and has no step after it. The constant makes such a step too
    // dear to take, where 0 would make it free.
    EXPECT_EQ(table->GetUpgradeBlueprint("C01", 4), PlaneUpgradeCfgData::kUnreachable) << "the highest level";
    EXPECT_EQ(table->GetPlaneMaxLevel("C01"), 4);
    EXPECT_EQ(table->GetPlaneMaxLevelByPlaneCategory(PlaneCategory::S), 1);
    EXPECT_EQ(table->GetMaxBlueprint(PlaneCategory::C, 2), 60);
    // A missing limit, experience or donation entry answers 0, while a missing gold or blueprint
    // step answers kUnreachable.
    EXPECT_EQ(table->GetMaxBlueprint(PlaneCategory::C, 3), 0);
    EXPECT_EQ(table->GetUpragdeGold("C01", 2), 1500);
    EXPECT_EQ(table->GetUpragdeGold("C01", 3), PlaneUpgradeCfgData::kUnreachable);
    EXPECT_EQ(table->GetUpragdeGold("Q77", 1), PlaneUpgradeCfgData::kUnreachable) << "a plane the catalogue lacks";
    EXPECT_EQ(table->GetUpragdeExp("C01", 1), 20);
    EXPECT_EQ(table->GetUpragdeExp("C01", 2), 0);
    EXPECT_EQ(table->GetExchageGold(PlaneCategory::B), 50);
    EXPECT_EQ(table->GetDonationGold(PlaneCategory::B), 0);
    struct Case {
        float scale;
        std::int32_t gold;
    };
    // A fraction of a coin is charged as a whole one: 1000 × 1.0005 is about 1000.5 and costs
    // 1001.
    for (const auto& c : {Case{1.0f, 1000}, Case{1.25f, 1250}, Case{1.0005f, 1001}, Case{0.5f, 500}})
        EXPECT_EQ(table->GetUpragdeGoldByPlaneEtcInfo(PlaneCategory::C, c.scale, 1), c.gold) << c.scale;
}

TEST_F(PlaneLevelsTest, AMissingSectionKeepsTheSectionsAfterItAsTheyWere) {
    engine::LogCapture log;
    // The exchangeGold section is missing. Sections are read in a fixed order and the load stops
    // at the first one it cannot find, so donationGold and maxLevel stay unread although the text
    // has them, and a single error is logged.
    WriteConfig("planeUpgradeData", R"({"blueprint": {"C_1": 7}, "maxBlueprint": {}, "gold": {}, "exp": {},
                                        "donationGold": {"C": 10}, "maxLevel": {"C": 4}})");
    const auto table = Table();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(table->GetUpgradeBlueprint("C01", 1), 7) << "read before the missing section";
    EXPECT_EQ(table->GetDonationGold(PlaneCategory::C), 0) << "after it";
    EXPECT_EQ(table->GetPlaneMaxLevel("C01"), 1) << "so every plane is at its highest level";
}

TEST_F(PlaneLevelsTest, LevelsAreClampedAndBlueprintsCountTowardLevels) {
    // Class C runs from 1 to 4, so 0 is raised to 1 and 9 lowered to 4; a level sent as text is
    // read as a number.
    Reply("PlaneLevel", R"({"C01": 0, "C02": 9, "C03": "2"})");
    const auto levels = ProfileMgr::PlaneLevelProfile();
    EXPECT_EQ(levels->GetPlaneLevel("C01"), 1);
    EXPECT_EQ(levels->GetPlaneLevel("C02"), 4);
    EXPECT_EQ(levels->GetPlaneLevel("C03"), 2);
    EXPECT_EQ(levels->GetPlaneLevel("C04"), 1) << "never levelled";
    EXPECT_TRUE(levels->IsLevelFull("C02"));
    EXPECT_FALSE(levels->IsLevelFull("C01"));
    EXPECT_EQ(levels->GetDisplayPlaneLevel("C03"), 2);
    EXPECT_EQ(levels->GetPlaneInitLevel("C03"), 1);

    struct Case {
        const char* plane;
        std::int32_t owned;
        std::int32_t reachable;
        float progress;
    };
    // C01 at level 1 needs 10, then 20, then 40.
    for (const auto& c :
         {Case{"C01", 0, 1, 0.0f}, Case{"C01", 9, 1, 0.9f}, Case{"C01", 35, 3, 1.0f}, Case{"C01", 30, 3, 1.0f},
          Case{"C01", 500, 4, 1.0f}, Case{"C03", 25, 3, 1.0f}, Case{"C02", 100, 4, 100.0f / 999999.0f}}) {
        // Each case replaces the blueprint count. With 35, C01 spends 10 and 20 and has 5 left,
        // too few for 40, so it reaches level 3; C03 starts from level 2 and needs only 20.
        // Progress covers the next step alone and stops at 1. C02 is at its top level, so its 100
        // are divided by the unreachable step.
        Reply("Blueprint", std::string(R"({")") + c.plane + "\": " + std::to_string(c.owned) + "}");
        EXPECT_EQ(levels->GetPlaneUpgradeToLevelWithOwnedBp(c.plane), c.reachable) << c.plane << " " << c.owned;
        EXPECT_FLOAT_EQ(levels->GetUpgradeBlueprintProgress(c.plane), c.progress) << c.plane << " " << c.owned;
    }

    engine::LogCapture log;
    // The earlier levels are cleared before the new ones are read: C03 falls back to 1 instead of
    // keeping its former 2.
    Reply("PlaneLevel", R"({"C01": 3, "C02": "high", "C03": 2})");
    EXPECT_EQ(levels->GetPlaneLevel("C01"), 3);
    EXPECT_EQ(levels->GetPlaneLevel("C03"), 1) << "the load ends at the level that does not parse";
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(PlaneLevelsTest, UpgradablePlanesAreUsableBelowTheirTopWithTheBlueprintsHeld) {
    Reply("OwnerPlanes", R"(["C01", "C02", "B01"])");
    Reply("PlaneLevel", R"({"C01": 1, "C02": 2, "B01": 3})");
    // C01 has its 10; C02 lacks 20; B01 is at its class's top; C03 is not the player's.
    Reply("Blueprint", R"({"C01": 10, "C02": 19, "B01": 50, "C03": 99})");
    EXPECT_EQ(ProfileMgr::PlaneLevelProfile()->GetCanUpgradePlaneNum(), 1);
    // One more blueprint brings C02 to exactly the 20 its step needs, and it is counted.
    Reply("Blueprint", R"({"C01": 10, "C02": 20, "B01": 50, "C03": 99})");
    EXPECT_EQ(ProfileMgr::PlaneLevelProfile()->GetCanUpgradePlaneNum(), 2);
}

} // namespace
} // namespace Zarn
