/*
 * Loads the shipped tables for weapons, parts, premiums, cards and plane upgrades, and checks the
 * values that the game's logic counts on. The log is captured from before the first load to the
 * end, so a warning from either a load or a lookup fails the test. In between, the checks go table
 * by table: fixed codes exist, things on sale have a price, and costs and gains form steps without
 * holes.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/planes/progression/parts_cfg_data.h"
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class ShippedProgressionTablesTest : public ::testing::Test {
protected:
    // Removes tables cached by earlier tests and any configuration sent by a server, so that the
    // getters read the files in the content folder.
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedProgressionTablesTest, LoadWithoutAnErrorAndHoldTheCodesTheLogicFixes) {
    engine::LogCapture log;
    const auto weapons = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>();
    const auto prices = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>();
    const auto discount = CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>();
    const auto parts = CfgDataCollection::GetTextCfg<PartsCfgData>();
    const auto premiums = CfgDataCollection::GetTextCfg<PremiumCfgData>();
    const auto props = CfgDataCollection::GetTextCfg<BpPropMiscCfgData>();
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const auto additions = CfgDataCollection::GetTextCfg<PlaneUpgradeAttrCfgData>();

    for (const char* code : {"C1", "M1", "C3", "M3"})
        EXPECT_NE(weapons->GetWeaponProperty(code), nullptr) << code;
    for (const auto type : {WeaponType::Cannon, WeaponType::Missile}) {
        for (const int id : {6, 7})
            EXPECT_NE(weapons->GetWeaponProperty(type, id), nullptr) << WeaponTypeName(type) << " " << id;
        for (const auto& code : weapons->GetWeaponCodeList(type)) {
            // Free weapons and the codes C3 and M3 need no row in the price table. Every other
            // weapon of either type must have a price above zero.
            if (WeaponPropertyCfgData::IsFreeWeapon(code) || code == "C3" || code == "M3")
                continue;
            const auto price = prices->GetWeaponPrice(code);
            ASSERT_NE(price, nullptr) << code << " is sold";
            EXPECT_GT(price->Amount, 0) << code;
            EXPECT_FALSE(price->IsFree()) << code;
        }
    }
    EXPECT_TRUE(discount->IsOpen());
    // The window must open before it closes, or the discount would cover no time.
    EXPECT_LT(discount->OpenOffset(), discount->CloseOffset());
    for (const char* part : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
        EXPECT_GT(parts->GetBuyPartPrice(part).CostValue, 0) << part;
        EXPECT_GT(parts->GetSellPartPrice(part).CostValue, 0) << part;
    }
    // Each level must hold more than the one below. Level 0 is asked for as well, so level 1 is
    // compared with the volume given there.
    for (int level = 1; level <= parts->MaxRepositoryLevel(); ++level) {
        EXPECT_GT(parts->GetRepositoryVolume(level), parts->GetRepositoryVolume(level - 1)) << level;
        EXPECT_GT(parts->GetUpgradeRepositoryPrice(level).CostValue, 0) << level;
    }
    for (const auto type : PremiumCfgData::displayPremiums)
        EXPECT_NE(premiums->GetPremium(type), nullptr) << PremiumTypeName(type);
    EXPECT_TRUE(props->IsBpProp("LTZHK_C"));
    EXPECT_GT(props->GetLimitAmount("LTZHK_C", 1), 0) << "a newcomer may stock cards";
    for (const auto category : {PlaneCategory::C, PlaneCategory::B, PlaneCategory::A, PlaneCategory::S}) {
        // The top level is read from the table for each class, and both loops below depend on it.
        // At least 10 keeps them from passing on an almost empty table.
        const auto top = upgrades->GetPlaneMaxLevelByPlaneCategory(category);
        EXPECT_GE(top, 10);
        // A cost belongs to the level being left, so the top level has none: with a top of 10,
        // levels 1 to 9 are checked.
        for (int level = 1; level < top; ++level) {
            EXPECT_LT(upgrades->GetUpgradeBlueprintByPlaneCategory(category, level), PlaneUpgradeCfgData::kUnreachable);
            EXPECT_LT(upgrades->GetUpragdeGoldByPlaneEtcInfo(category, 1.0f, level), PlaneUpgradeCfgData::kUnreachable);
            // The limit on blueprints must cover the next upgrade, or a player could never hold
            // enough to pay for it.
            EXPECT_GE(upgrades->GetMaxBlueprint(category, level),
                      upgrades->GetUpgradeBlueprintByPlaneCategory(category, level));
        }
        EXPECT_GT(upgrades->GetExchageGold(category), 0);
        // Starts at 2 because each level is compared with the one before. The rows are totals, so
        // a repeated value would mean a level that adds nothing.
        for (int level = 2; level <= top; ++level) {
            EXPECT_GT(additions->GetTotalAddAttr(category, PlaneAttrType::Armor, level),
                      additions->GetTotalAddAttr(category, PlaneAttrType::Armor, level - 1))
                << "each level adds armour";
        }
    }
    constexpr int kNewcomerBattleGold = 300;
    // Three battles at 300 gold make 900, the most that the step from level 1 may cost for a class
    // C plane with a factor of 1.
    EXPECT_LE(upgrades->GetUpragdeGoldByPlaneEtcInfo(PlaneCategory::C, 1.0f, 1), 3 * kNewcomerBattleGold)
        << "a few battles pay for the first upgrade";
    // Runs last so that it also covers what the lookups above have logged.
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
}

} // namespace
} // namespace Zarn
