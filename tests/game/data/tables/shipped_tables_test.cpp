/*
 * Loads the tables the game ships with and checks that they parse without warnings and hold
 * sensible values. Some tests ask CfgDataCollection for tables by type and compare related ones,
 * while others walk the reflected classes, so a new table class is covered without being named
 * here. The fixture points the content folder at the build's content and starts each test without
 * cached tables or server texts. Loads run under a LogCapture where a problem might only be
 * logged, so that it still fails the test.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/reflect/type_info.h"
#include "game/battle/flight/fly_controller_param.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"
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
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/missions/battle/officer/officer_period_cfg_data.h"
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
        // A server text left by an earlier test in the same process could otherwise stand in for
        // the shipped file.
        Zarn::ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    // As a member this is set before SetUp runs and lasts until after TearDown, so the whole test
    // sees the same content folder.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAnError) {
    // Created ahead of the first load, so that what CfgUpdateMgr::Init logs is checked too.
    engine::LogCapture log;
    Zarn::CfgUpdateMgr::Init();
    EXPECT_GT(Zarn::CfgUpdateMgr::BasicCfgVersionCode(), 0);
    // Calls whose result is dropped are made for the load alone; a problem in them shows in the
    // log entries checked at the end.
    CfgDataCollection::GetAppCfgData();
    CfgDataCollection::GetDBIconCfgData();
    CfgDataCollection::GetMiscCfgData();
    CfgDataCollection::GetAnimationCfgData();
    CfgDataCollection::GetMarkMiscCfg();
    CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::ChestLeagueCfgData>();
    CfgDataCollection::GetTextCfg<Zarn::SpecialChestDataCfgData>();
    EXPECT_FALSE(CfgDataCollection::GetTextCfg<Zarn::RndBonusPkgCfgData>()->Positions().empty());
    EXPECT_FALSE(CfgDataCollection::GetTextCfg<Zarn::FlyControllerParam>()->Dict().Count() == 0);
    EXPECT_GT(CfgDataCollection::GetTextCfg<Zarn::DrGhostCfgData>()->AttackTimes(), 0);
    // Two tables state the number of waves, and a change to just one of them fails here.
    EXPECT_EQ(CfgDataCollection::GetTextCfg<Zarn::DrGhostMissionCfgData>()->MaxWave(),
              CfgDataCollection::GetTextCfg<Zarn::DrGhostCfgData>()->MaxWave());
    EXPECT_GT(CfgDataCollection::GetTextCfg<Zarn::ColSatoMissionCfgData>()->MaxLevel(), 0);
    EXPECT_GT(CfgDataCollection::GetTextCfg<Zarn::LtGenVictorMissionCfgData>()->MaxLevel(), 0);
    // Every stage of an officer's run has its level row.
    EXPECT_EQ(CfgDataCollection::GetTextCfg<Zarn::ColSatoCfgData>()->MaxStage(),
              CfgDataCollection::GetTextCfg<Zarn::ColSatoMissionCfgData>()->MaxLevel());
    EXPECT_EQ(CfgDataCollection::GetTextCfg<Zarn::LtGenVictorCfgData>()->MaxStage(),
              CfgDataCollection::GetTextCfg<Zarn::LtGenVictorMissionCfgData>()->MaxLevel());
    // Fetched before the loop over the log, so that this load is covered by it as well.
    auto exp = CfgDataCollection::GetExpCfgData();
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
    EXPECT_GE(exp->MaxLevel(), 30);
}

TEST_F(ShippedTablesTest, ANewcomerClimbsTheFirstLevelsInAFewBattles) {
    // Experience assumed for one battle of a newcomer. Each of the first three levels may need at
    // most four such battles, 4 * 40 = 160.
    constexpr int kNewcomerBattleExp = 40;
    auto exp = CfgDataCollection::GetExpCfgData();
    // Stops below MaxLevel, since the top level has no next one to climb to. Each step must cost
    // something and no less than the step before it; equal costs pass.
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
    // The curve has to end at 1, or a roll driven by it would not finish on its target.
    EXPECT_FLOAT_EQ(animation->RollEase().Evaluate(1.0f), 1.0f);
}

} // namespace

namespace {

// Every class of the game that derives from the table base T and can be made, made as the
// collection makes it, handed to `visit`; the number of classes.
template <typename T, typename Visit>
std::size_t ForEachTableClass(const char* baseName, Visit visit) {
    // EXPECT_NE reports a failed lookup but does not stop the function, so the loop tests the
    // pointer again and the count stays 0.
    const engine::TypeInfo* base = engine::Reflection::Find(baseName);
    EXPECT_NE(base, nullptr) << baseName;
    std::size_t count = 0;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        // The null test stands first, so that *base is not evaluated after a failed lookup. The
        // base itself is left out because only the classes derived from it are wanted.
        if (base == nullptr || type == base || type->kind != engine::TypeInfo::Kind::Class || type->isAbstract ||
            !type->IsA(*base) || !type->CanCreate())
            continue;
        const engine::Value made = type->Create();
        const auto table = made.AsObject<T>();
        EXPECT_NE(table, nullptr) << type->fullName;
        if (table == nullptr)
            continue;
        visit(*table);
        // Counts a class even when the visitor returned early, so the number can exceed the tables
        // really loaded. The text table test therefore counts its own list instead.
        ++count;
    }
    return count;
}

void ExpectNoWarning(const engine::LogCapture& log, const std::string& file) {
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << file << ": " << entry.message;
}

// Every table class of the game given its shipped file: none may log a warning or an error, or
// throw.
TEST_F(ShippedTablesTest, EveryTableClassLoadsItsShippedFileWithoutAWarning) {
    std::vector<std::string> loaded, unshipped;
    ForEachTableClass<Zarn::TextCfgData>("Zarn::TextCfgData", [&](Zarn::TextCfgData& table) {
        const std::string file = table.ConfigFileName();
        // A class without a file name has nothing to load. The return leaves only the visitor, and
        // the walk goes on with the next class.
        if (file.empty())
            return;
        const auto text = Zarn::ConfigFileLoader::ConfigLoader(file, false);
        if (!text) {
            unshipped.push_back(file);
            return;
        }
        // One capture for each table, so that a warning is reported under the file that caused it
        // and does not count against the tables after it.
        engine::LogCapture log;
        EXPECT_NO_THROW(table.LoadConfig(text)) << file;
        ExpectNoWarning(log, file);
        loaded.push_back(file);
    });
    // A lower bound on the count keeps the test from passing when the walk finds few classes or
    // none.
    EXPECT_GE(loaded.size(), 40u);
    // Sorted so that the file named in the failure does not depend on the order in which
    // reflection lists the classes.
    std::sort(unshipped.begin(), unshipped.end());
    // The message is evaluated only on failure, when the list has at least one entry, so front()
    // is not called on an empty vector.
    EXPECT_TRUE(unshipped.empty()) << unshipped.front();
}

// The few tables built from a data asset load the same way, through the asset loader.
TEST_F(ShippedTablesTest, EveryDataAssetTableLoadsItsShippedFileWithoutAWarning) {
    const std::size_t loaded =
        ForEachTableClass<Zarn::IScriptableCfgData>("Zarn::IScriptableCfgData", [](Zarn::IScriptableCfgData& table) {
            const std::string file = table.ConfigFileName();
            // Starts before the asset is fetched, so warnings of the asset loader count as well as
            // those of the table.
            engine::LogCapture log;
            const engine::Value asset = Zarn::ConfigFileLoader::ScriptableConfigLoader(file, true);
            EXPECT_FALSE(asset.IsNone()) << file;
            EXPECT_NO_THROW(table.LoadConfig(asset)) << file;
            ExpectNoWarning(log, file);
        });
    EXPECT_GE(loaded, 4u);
}

} // namespace
