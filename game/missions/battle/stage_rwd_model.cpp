/*
 * Fills the bound properties of one reward row. SetUp writes the stage, its place on the bar and
 * the reward, then hands the state to SetState, which can also be called alone later.
 */
#include "game/missions/battle/stage_rwd_model.h"

#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"

namespace ZarnGUI {

void StageRwdModel::SetUp(Zarn::BattleActivityEtcRwdCfgData& table, const std::string& activityName, std::int32_t stage,
                          std::int32_t stageCount, std::int32_t state) {
    Stage = stage;
    _privateWinProperty.SetValue(stage);
    // Stage 3 of 12 sits at 0.25 and the last stage at 1; the check avoids a division by zero.
    _privatePosRateProperty.SetValue(stageCount > 0 ? static_cast<float>(stage) / static_cast<float>(stageCount)
                                                    : 0.0f);
    // Without a reward in the table, icon and amount keep their previous values.
    if (const Zarn::RewardContentItem* reward = table.GetStageRewardDetail(activityName, stage)) {
        _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(*reward));
        _privateAmountProperty.SetValue(reward->amount);
    }
    SetState(state);
}

void StageRwdModel::SetState(std::int32_t state) {
    _privateStateProperty.SetValue(state == kClaimable || state == kReceived ? state : kNotWon);
}

} // namespace ZarnGUI
