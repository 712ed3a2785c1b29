/*
 * Works out in one pass what the squadron chest shows, then copies it into bound properties. Now()
 * reads the player's bonus and the week's windows, picks one state and raises the shows flags for
 * the values that state fills. Show() writes the flagged values; an unflagged level, stage or next
 * reward keeps what an earlier call left, while the progress and the time texts are reset. A tap
 * does not rely on the state last shown but asks Team_Chest::TryOpenTeamChest().
 */
#include "game/teams/chest/team_chest_model.h"

#include "game/chests/chest_workflows.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/teams/chest/team_chest.h"
#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::TeamPvpBonusCfgData;

/// Fills the level, its progress and the stage from the team's kills.
void FillLevel(TeamChestView& chest, const TeamPvpBonusCfgData& windows) {
    chest.showsLevel = true;
    chest.showsProgress = true;
    // The level comes first, because the progress, its text and the stage are all derived from it.
    chest.level = windows.GetBonusLevel(chest.totalKills);
    if (chest.level < chest.maxLevel) {
        chest.progress = windows.CalcBonusLevelProgress(chest.totalKills);
        // Both numbers count from the level's own threshold, not from zero: with 130 kills, a
        // threshold of 100 and 50 needed to level up, the text is made from 30 and 50.
        chest.progressText = Zarn::NumberText::Ratio(chest.totalKills - windows.GetMinKills(chest.level),
                                                     windows.GetLevelUpNeedKills(chest.level));
    } else {
        // At the top the level's own progress is close to nothing: the bar shows full instead.
        chest.progress = 1.0f;
        chest.progressText = Zarn::LanguageManager::GetValue("MaxLevel");
    }
    chest.stage = Zarn::NumberText::Ratio(chest.level, chest.maxLevel);
}

} // namespace

TeamChestView TeamChestView::Now() {
    const auto bonus = Zarn::ProfileMgr::Get<Zarn::TeamPvpBonusProfile>();
    const auto windows = Zarn::CfgDataCollection::GetTeamPvpBonusCfgData();
    TeamChestView chest;
    chest.eligible = bonus->IsPlayerCanParticipate();
    chest.totalKills = bonus->GetValidTotalKills();
    chest.maxLevel = windows->MaxLevel();
    windows->CheckActivityState(chest.windowState, chest.secondsToFinish);
    const bool open = chest.windowState == TeamPvpBonusCfgData::State_Open;
    const bool closing = chest.windowState == TeamPvpBonusCfgData::State_Close;
    const bool hasBonus = bonus->HasTeamPvpBonus();

    // Tested before the windows, so a chest the player can take shows as ready even while the
    // window is closing.
    if (chest.eligible && hasBonus && bonus->IsPlayerCanReceive()) {
        chest.state = kReady;
        // The settled chest's own level where the record names it: a week of a few kills still
        // settles a level-1 chest, which is what opening it pays.
        const std::int32_t level = std::max(windows->GetBonusLevel(chest.totalKills), bonus->BoxLevel());
        // If the kills give level 0 and the record says 1, the stage is made from 1 and maxLevel.
        // The level field stays 0 and no flag is raised, so Show() takes just the state and this
        // text.
        chest.stage = Zarn::NumberText::Ratio(level, chest.maxLevel);
        return chest;
    }
    if (closing) {
        chest.state = kClosed;
        chest.showsLeftTime = true;
        return chest;
    }
    // Any other window state keeps kNone with the flags down, so Show() blanks the time and
    // empties the bar.
    if (!open)
        return chest;
    chest.showsLeftTime = true;
    if (!chest.eligible) {
        chest.state = kNotEligible;
        FillLevel(chest, *windows);
        // Takes back what FillLevel() has just set, so it must follow that call. The player sees
        // the level and stage over an empty bar.
        chest.showsProgress = false;
        chest.progress = 0.0f;
        return chest;
    }
    FillLevel(chest, *windows);
    // An eligible player with a bonus gets here only when IsPlayerCanReceive() was false, since
    // the ready case has returned above.
    if (hasBonus) {
        chest.state = kSettledElsewhere;
        return chest;
    }
    chest.state = kFilling;
    chest.showsNext = true;
    // Both lookups take the current level, not the one after it, so FillLevel() must have run.
    chest.nextGold = windows->GetNextLevelGold(chest.level);
    chest.nextChip = windows->GetNextLevelChip(chest.level);
    return chest;
}

std::string TeamChestView::LeftTimeText() const {
    return Zarn::TimeFormatter::FormatTime(static_cast<double>(secondsToFinish), Zarn::TimeFormatter::TimeUnitType::t1);
}

std::string TeamChestView::LeftTimeLine() const {
    // While the week's battles run the time counts to their close; between two weeks, to the next.
    const char* key = windowState == TeamPvpBonusCfgData::State_Close ? "TeamChestNextWeekIn" : "TeamChestBattlesEndIn";
    return Zarn::LanguageManager::GetValue(key, LeftTimeText());
}

void TeamChestModel::UpdateTeamChest() {
    Show(TeamChestView::Now(), true);
}

void TeamChestModel::Show(const TeamChestView& chest, bool stageWhenReady) {
    _privateTeamChestProgressProperty.SetValue(0.0f);
    _privateTeamChestStateProperty.SetValue(chest.state);
    // A state without a timer shows none, rather than the last one it counted.
    if (!chest.showsLeftTime) {
        _privateTeamChestLeftTimeProperty.SetValue("");
        _privateTeamChestLeftTimeLineProperty.SetValue("");
    }
    // Leaves before the flagged groups are read. With stageWhenReady false, even the stage keeps
    // its earlier text.
    if (chest.state == TeamChestView::kReady) {
        if (stageWhenReady)
            _privateTeamChestStageProperty.SetValue(chest.stage);
        return;
    }
    if (chest.showsLeftTime) {
        _privateTeamChestLeftTimeProperty.SetValue(chest.LeftTimeText());
        _privateTeamChestLeftTimeLineProperty.SetValue(chest.LeftTimeLine());
    }
    if (chest.showsLevel) {
        _privateTeamChestCurLevelProperty.SetValue(chest.level);
        _privateTeamChestStageProperty.SetValue(chest.stage);
    }
    if (chest.showsProgress) {
        _privateTeamChestProgressProperty.SetValue(chest.progress);
        _privateTeamChestProgressStrProperty.SetValue(chest.progressText);
    }
    if (chest.showsNext) {
        _privateTeamChestNextGoldProperty.SetValue(chest.nextGold);
        _privateTeamChestNextChipProperty.SetValue(chest.nextChip);
    }
}

void TeamChestModel::OnTapTeamChest() {
    if (Team_Chest::TryOpenTeamChest())
        return;
    PageMgr::ShowPopTabPage("PopPage_Team", "Team_Chest");
}

} // namespace ZarnGUI
