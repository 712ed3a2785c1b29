#include "game/missions/battle/activity_chest_preview.h"

#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>

namespace ZarnGUI {

void ActivityChestPreview::Show(std::int32_t boxId, std::int32_t minStage, std::int32_t maxStage, bool beforeRun,
                                std::int32_t wins, bool winsCanCome) {
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    const std::int32_t lowest = std::min(minStage, maxStage);
    const std::int32_t highest = std::max(minStage, maxStage);
    Zarn::ModeChestCfgContent current;
    Zarn::ModeChestCfgContent next;
    std::int32_t level = lowest;
    if (beforeRun) {
        current = chests->GetModeChestTotalReward(boxId, lowest);
        next = chests->GetModeChestTotalReward(boxId, highest);
    } else {
        level = std::clamp(wins, lowest, highest);
        current = chests->GetModeChestTotalReward(boxId, level);
        // The table has no level above the highest to differ from: "next" stays empty there
        // rather than going negative.
        // Nor is anything promised once the run can take no more wins: lost out, or the
        // event over with only the chest left to open.
        // Below the lowest level a run already holds the lowest chest, so a win that only
        // reaches that level adds nothing either.
        if (winsCanCome && level < highest && wins >= lowest)
            next = chests->GetChestUpgradeRewardDiff(boxId, level);
    }
    _privateHasNextProperty.SetValue(beforeRun || (winsCanCome && level < highest && wins >= lowest));
    _privateCurStageProperty.SetValue(level);
    _privateCurGoldProperty.SetValue(current.goldNum);
    _privateCurBpProperty.SetValue(current.blueprintNum);
    _privateCurChipProperty.SetValue(current.chipNum);
    _privateNextGoldProperty.SetValue(next.goldNum);
    _privateNextBpProperty.SetValue(next.blueprintNum);
    _privateNextChipProperty.SetValue(next.chipNum);
}

} // namespace ZarnGUI
