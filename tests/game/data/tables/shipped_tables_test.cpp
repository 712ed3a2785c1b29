#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/reflect/type_info.h"
#include "game/battle/flight/fly_controller_param.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/chests/tables/special_chest_data_cfg_data.h"
#include "game/data/tables/animation_cfg_data.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_update_mgr.h"
#include "game/data/tables/config_data_helper.h"
#include "game/data/tables/config_file_loader.h"
#include "game/data/tables/db_icon_cfg_data.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/data/tables/scriptable_cfg_data.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/ui/pages/marks/mark_misc_cfg.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Zarn::CfgDataCollection;

class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        Zarn::ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAnError) {
    engine::LogCapture log;
    Zarn::CfgUpdateMgr::Init();
    EXPECT_GT(Zarn::CfgUpdateMgr::BasicCfgVersionCode(), 0);
    CfgDataCollection::GetAppCfgData();
    CfgDataCollection::GetDBIconCfgData();
    CfgDataCollection::GetMiscCfgData();
    CfgDataCollection::GetAnimationCfgData();
    CfgDataCollection::GetMarkMiscCfg();
    CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::ChestLeagueCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::SpecialChestDataCfgData>();
    EXPECT_FALSE(CfgDataCollection::GetTextCfg<Zarn::FlyControllerParam>()->Dict().Count() == 0);
    auto exp = CfgDataCollection::GetExpCfgData();
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
    EXPECT_GE(exp->MaxLevel(), 30);
}

TEST_F(ShippedTablesTest, ANewcomerClimbsTheFirstLevelsInAFewBattles) {
    constexpr int kNewcomerBattleExp = 40;
    auto exp = CfgDataCollection::GetExpCfgData();
    for (int level = 1; level < exp->MaxLevel(); ++level) {
        const int need = exp->GetLevelUpNeedExp(level);
        EXPECT_GT(need, 0) << level;
        if (level > 1)
            EXPECT_GE(need, exp->GetLevelUpNeedExp(level - 1)) << level;
    }
    for (int level = 1; level <= 3; ++level)
        EXPECT_LE(exp->GetLevelUpNeedExp(level), 4 * kNewcomerBattleExp) << level;
}

TEST_F(ShippedTablesTest, ButtonsAnimate) {
    auto animation = CfgDataCollection::GetAnimationCfgData();
    EXPECT_GT(animation->ButtonDownDuration(), 0.0f);
    EXPECT_LT(animation->ButtonDownScale().x, 1.0f);
    EXPECT_FLOAT_EQ(animation->RollEase().Evaluate(1.0f), 1.0f);
}

} // namespace

namespace {

// Every table class of the game, made as the collection makes it and given its shipped file:
// none may log a warning or an error, or throw. The tables that ship no file yet are exactly the
// ground units' places, which the battle's ground units are still to be given.
TEST_F(ShippedTablesTest, EveryTableClassLoadsItsShippedFileWithoutAWarning) {
    const engine::TypeInfo* tableType = engine::Reflection::Find("Zarn::TextCfgData");
    ASSERT_NE(tableType, nullptr);
    std::vector<std::string> loaded, unshipped;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (type == tableType || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract ||
            !type->IsA(*tableType) || !type->CanCreate())
            continue;
        const engine::Value made = type->Create();
        const auto table = made.AsObject<Zarn::TextCfgData>();
        ASSERT_NE(table, nullptr) << type->fullName;
        const std::string file = table->ConfigFileName();
        if (file.empty())
            continue;
        const auto text = Zarn::ConfigFileLoader::ConfigLoader(file, false);
        if (!text) {
            unshipped.push_back(file);
            continue;
        }
        engine::LogCapture log;
        EXPECT_NO_THROW(table->LoadConfig(text)) << file;
        for (const auto& entry : log.Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Warning) << file << ": " << entry.message;
        loaded.push_back(file);
    }
    EXPECT_GE(loaded.size(), 40u);
    std::sort(unshipped.begin(), unshipped.end());
    EXPECT_TRUE(unshipped.empty()) << unshipped.front();
}

// The few tables built from a data asset load the same way, through the asset loader.
TEST_F(ShippedTablesTest, EveryDataAssetTableLoadsItsShippedFileWithoutAWarning) {
    const engine::TypeInfo* assetType = engine::Reflection::Find("Zarn::IScriptableCfgData");
    ASSERT_NE(assetType, nullptr);
    std::size_t loaded = 0;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (type == assetType || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract ||
            !type->IsA(*assetType) || !type->CanCreate())
            continue;
        const engine::Value made = type->Create();
        const auto table = made.AsObject<Zarn::IScriptableCfgData>();
        ASSERT_NE(table, nullptr) << type->fullName;
        engine::LogCapture log;
        const engine::Value asset = Zarn::ConfigFileLoader::ScriptableConfigLoader(table->ConfigFileName(), true);
        EXPECT_FALSE(asset.IsNone()) << table->ConfigFileName();
        EXPECT_NO_THROW(table->LoadConfig(asset)) << table->ConfigFileName();
        for (const auto& entry : log.Entries())
            EXPECT_LT(entry.level, engine::LogLevel::Warning) << table->ConfigFileName() << ": " << entry.message;
        ++loaded;
    }
    EXPECT_GE(loaded, 4u);
}

} // namespace
