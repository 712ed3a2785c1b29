/*
 * Writes rewards over a collection's tiles by position, parsing the text form into a list first.
 */
#include "game/activities/reward_tasks/reward_tiles.h"

#include "game/data/tables/cfg_data_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

// Parsing yields a vector, so this call picks the list overload and does not recurse.
void FillRewardTiles(const std::string& rewardText, Zarn::Collection<ActivityRewardModel>& tiles) {
    FillRewardTiles(Zarn::CfgDataUtils::ParseRewardList(rewardText), tiles);
}

void FillRewardTiles(const std::vector<Zarn::RewardContentItem>& rewards,
                     Zarn::Collection<ActivityRewardModel>& tiles) {
    int index = 0;
    for (const Zarn::RewardContentItem& item : rewards)
        ActivityRewardModel::GetSingleActivityRewardModel(*Zarn::UIBindingHelper::GetItem(index++, tiles), item);
    // Here index equals the number of rewards, so an empty list clears every tile.
    PageHepler::RemoveMoreoutItem(index, &tiles);
}

} // namespace ZarnGUI
