/*
 * Fills a reward tile's bound properties from a reward item and answers a tap on the tile with an
 * explanation bubble.
 */
#include "game/activities/activity_reward_model.h"

#include "game/activities/activity_manager.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void ActivityRewardModel::GetSingleActivityRewardModel(ActivityRewardModel& model,
                                                       const Zarn::RewardContentItem& item) {
    // The tile keeps its own copy, because `Click` later passes its address on.
    model.rewardItem = item;
    model._privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    model._privateAmountProperty.SetValue(item.amount);
    model._privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
    // The category is looked up only when this holds; otherwise the icon is emptied, so a refilled
    // tile does not keep the previous one.
    const bool blueprint = item.k1 == "LT" && item.k2.size() > 1;
    model._privateHasCatProperty.SetValue(blueprint);
    model._privateCatIconProperty.SetValue(
        blueprint ? Zarn::UIDataUtils::GetBlueprintCategoryIcon(Zarn::PlaneLookup::GetPlaneCategory(item.k2))
                  : std::string());
}

void ActivityRewardModel::Click() {
    if (rewardItem.k1.empty())
        return;
    Zarn::ActivityManager::ShowOARewardBubble(&rewardItem, BubbleDirection::Top);
}

} // namespace ZarnGUI
