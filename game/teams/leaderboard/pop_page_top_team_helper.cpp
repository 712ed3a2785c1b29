/*
 * Fills the reward rows each time the page comes in, one row for each entry of the reward array.
 */
#include "game/teams/leaderboard/pop_page_top_team_helper.h"

#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void PopPage_TopTeamHelper::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TopTeamsRuleTitle"));
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(rewardNum.size()); ++index) {
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetRank(index);
        // Indexes 0 to 2 get the badges Ranking_NO1_2 to Ranking_NO3_2; index 3 gets the text
        // 4-100 instead.
        if (index < frontNum)
            row->SetRankSprite("Ranking_NO" + std::to_string(index + 1) + "_2");
        else
            row->SetRankText(lastRank);
        row->SetDiamondNum(rewardNum[static_cast<std::size_t>(index)]);
        row->SetName(Zarn::LanguageManager::GetValue("CostName_diamond"));
    }
}

} // namespace ZarnGUI
