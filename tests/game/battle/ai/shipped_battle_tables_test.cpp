/*
 * Loads the battle tables from the build's content folder through CfgDataCollection and checks
 * them as data: that loading logs nothing at Warning or above, that the tables agree with each
 * other, and that difficulty does not fall from one row to the next. The fixture unloads the
 * tables before and after each test, so that a test works on tables it loaded itself. Rows are
 * joined by AiID: a plane row leads to its pilot and its gold, while its plane codes and weapon
 * ids lead to the catalogue and the weapon table.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "game/battle/ai/ai_action_para_table.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_extra_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_full_attr_cfg_data.h"
#include "game/battle/ai/ai_plane_gold_cfg_data.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/ai/robot_name_base_cfg_data.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/planes/weapons/weapon_type.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

class ShippedBattleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables that another test in this process loaded from its own folder could otherwise
        // answer in place of the shipped ones.
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
    }
    void TearDown() override { CfgDataCollection::UnloadAll(); }

    // As a member it is in place before SetUp runs and lasts until after TearDown, so every load
    // made by a test body sees the build's content folder.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(ShippedBattleTablesTest, EveryBattleTableLoadsWithoutAnError) {
    // Created before the first getter, so that it hears what the loads log. The entries are read
    // only after the last getter has run.
    engine::LogCapture log;
    const auto planes = CfgDataCollection::GetAIPlaneAttrCfgData();
    // Called only for the load: the result is dropped, and what counts is whether it logs a
    // warning.
    CfgDataCollection::GetAIPlaneExtraAttrCfgData();
    const auto full = CfgDataCollection::GetAIPlaneFullAttrCfgData();
    CfgDataCollection::GetAIPlaneGoldCfgData();
    const auto offline = CfgDataCollection::GetAIActionParaCfgData();
    const auto online = CfgDataCollection::GetAIFullAttrActionParaCfgData();
    CfgDataCollection::GetEtcParamCfgData();
    const auto names = CfgDataCollection::GetRobotNameCfgData();
    const auto teamNames = CfgDataCollection::GetRobotNameTBCfgData();
    const auto births = CfgDataCollection::GetBirthPointCfgData();
    const auto moves = CfgDataCollection::GetAIMoveStateParamCfgData();
    for (const auto& entry : log.Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;

    EXPECT_GE(planes->Rows().size(), 30u);
    // Equal counts do not prove that the ids match. The next test looks up each pilot by its plane
    // row's AiID.
    EXPECT_EQ(offline->Rows().size(), planes->Rows().size());
    EXPECT_GE(online->Rows().size(), 10u);
    // At least as many, not equal: the full table may hold rows beyond those of the online pilots.
    EXPECT_GE(full->Count(), online->Rows().size());
    EXPECT_FALSE(names->AllRobotNames.empty());
    EXPECT_FALSE(teamNames->AllRobotNames.empty());
    EXPECT_FALSE(births->Points().empty());
    EXPECT_EQ(moves->Rows().size(), 48u);
    EXPECT_NE(moves->GetParam(AIMoveStateType::far_rightHorizIn), nullptr) << "the draw's fallback";
    // Every pilot level can draw far manoeuvres, which are all a pilot without a target has.
    for (const AIActionPara& pilot : offline->Rows())
        EXPECT_GT(moves->GetWeightValue(AIMoveStateType::far_top, pilot.actionLev), 0.0f) << pilot.actionLev;
}

// Every grade flies planes and weapons that exist, pays gold, has a pilot, and no grade is easier
// than the one before it.
TEST_F(ShippedBattleTablesTest, GradesReferToRealPlanesAndGrowHarder) {
    const auto planes = CfgDataCollection::GetAIPlaneAttrCfgData();
    const auto pilots = CfgDataCollection::GetAIActionParaCfgData();
    const auto gold = CfgDataCollection::GetAIPlaneGoldCfgData();
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto weapons = CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>();
    const AIPlaneAttr* previous = nullptr;
    const AIActionPara* previousPilot = nullptr;
    // Each row is compared with the one just before it, so the table has to list its grades from
    // easiest to hardest. Equal neighbours pass, a step down fails.
    for (const AIPlaneAttr& row : planes->Rows()) {
        for (const std::string& code : row.PlaneCodeList)
            EXPECT_NE(info->GetPlaneEtcInfo(code), nullptr) << row.AiID << " " << code;
        EXPECT_NE(weapons->GetWeaponProperty(WeaponType::Cannon, row.CannonID), nullptr) << row.AiID;
        EXPECT_NE(weapons->GetWeaponProperty(WeaponType::Missile, row.MissileID), nullptr) << row.AiID;
        EXPECT_GT(gold->GetAIPlaneGold(row.AiID), 0) << row.AiID;
        const AIActionPara* pilot = pilots->GetAIActionPara(row.AiID);
        // The id is compared too, so that a lookup answering with some other pilot's row is
        // caught.
        EXPECT_EQ(pilot->aiID, row.AiID);
        // Every value that is a divisor when a plane is set up.
        for (PlaneAttrType type : {PlaneAttrType::MLockSpd, PlaneAttrType::MReloadSpd, PlaneAttrType::CFreq,
                                   PlaneAttrType::Speed, PlaneAttrType::Armor})
            EXPECT_GT(row.GetAttrValueOrDefault(type), 0.0f) << row.AiID;
        // The first row has nothing to be compared with and only passes the checks above.
        if (previous) {
            for (PlaneAttrType type : {PlaneAttrType::Armor, PlaneAttrType::CDmg, PlaneAttrType::MDmg,
                                       PlaneAttrType::Agility, PlaneAttrType::MReloadSpd})
                EXPECT_GE(row.GetAttrValueOrDefault(type), previous->GetAttrValueOrDefault(type)) << row.AiID;
            EXPECT_GE(pilot->fireProb, previousPilot->fireProb) << row.AiID;
            // The comparison runs the other way here, because a shorter delay makes a harder
            // pilot.
            EXPECT_LE(pilot->reactDelay, previousPilot->reactDelay) << row.AiID;
            EXPECT_GE(pilot->actionLev, previousPilot->actionLev) << row.AiID;
        }
        // The loop variable is a reference, so this is the address of the table's own element and
        // is still good on the next pass.
        previous = &row;
        previousPilot = pilot;
    }
}

// The first enemy a new pilot meets is clearly weaker than the starting plane, and slow to fire.
TEST_F(ShippedBattleTablesTest, TheFirstGradeIsFairToANewPilot) {
    const auto basic = CfgDataCollection::GetPlaneBasicAttrCfgData();
    const AIPlaneAttr* first = CfgDataCollection::GetAIPlaneAttrCfgData()->GetAttr(1);
    // Fatal, because the lines below read through this pointer.
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->AiID, 1);
    for (PlaneAttrType type : {PlaneAttrType::Armor, PlaneAttrType::CDmg, PlaneAttrType::MDmg, PlaneAttrType::Agility,
                               PlaneAttrType::MReloadSpd, PlaneAttrType::MLockSpd})
        EXPECT_LT(first->GetAttrValueOrDefault(type), basic->GetBasicAttr(type)) << static_cast<int>(type);
    // Faster than a new pilot flying straight on, so that it catches up; boosting gets away.
    const float speed = first->GetAttrValueOrDefault(PlaneAttrType::Speed);
    // With a basic speed of 100, for example, the enemy's speed has to lie above 100 and below
    // 150.
    EXPECT_GT(speed, basic->GetBasicAttr(PlaneAttrType::Speed));
    EXPECT_LT(speed, basic->GetBasicAttr(PlaneAttrType::Speed) * 1.5f);
    EXPECT_FALSE(first->UseExtraAttrScale);

    const AIActionPara* pilot = CfgDataCollection::GetAIActionParaCfgData()->GetAIActionPara(1);
    // Together with the check against zero further down, this keeps the probability above 0 and no
    // higher than 0.3.
    EXPECT_LE(pilot->fireProb, 0.3f);
    EXPECT_GE(pilot->reactDelay, 1.0f);
    EXPECT_FALSE(pilot->dynamicAgility);
    // But it does fight: it searches, and fires at some of its chances.
    EXPECT_GT(pilot->fireProb, 0.0f);
    EXPECT_FALSE(pilot->searchInterval.empty());
}

} // namespace
