#include "game/activities/activity_reward_model.h"

#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void ActivityRewardModel::GetSingleActivityRewardModel(ActivityRewardModel& model,
                                                       const Zarn::RewardContentItem& item) {
    model.rewardItem = item;
    model._privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item, false));
    model._privateAmountProperty.SetValue(item.amount);
    model._privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
}

} // namespace ZarnGUI
