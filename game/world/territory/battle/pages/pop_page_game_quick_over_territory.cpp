/*
 * Builds the result page of a territory battle from the values kept in FightStatusDataMgr.
 * OnBringIn writes the texts and the outcome, has FillRewards turn each reward into a tile, and
 * only then fits the frame and starts PlayRewards, since both depend on the finished row.
 * PlayRewards reveals the tiles in turn and marks the animation finished after the last.
 */
#include "game/world/territory/battle/pages/pop_page_game_quick_over_territory.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/result/bound_item.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/tween_game_result_reward_item.h"
#include "game/core/text/number_text.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/map/map_mgr.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr engine::Color kVipGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kFirstRewardDelay = 0.2f;

std::string Plus(std::int32_t amount) {
    return "+" + Zarn::NumberText::Count(amount);
}

} // namespace

void PopPage_GameQuickOverTerritory::OnBringIn() {
    ScoreProperty().SetValue(std::string());
    SubTitleProperty().SetValue(Zarn::LanguageManager::GetValue("EmpireWar"));
    MenuBtnTxtProperty().SetValue(Zarn::LanguageManager::GetValue("Return"));
    // The region id is taken out of the page parameters here, 0 standing for none, and handed on
    // to ShowRegionResult.
    const auto region = Param.TryPopGet<std::int32_t>("regionId", 0);
    ShowRegionResult(region);
    const bool won = Zarn::FightStatusDataMgr::GameResult() == Zarn::GameResult::Win;
    ResultVisibleProperty().SetValue(true);
    VictoryVisibleProperty().SetValue(won);
    ResultProperty().SetValue(TerritoryName());
    FillRewards();
    FitFrameUnderRows(kButtonGap);
    StartRoutine(PlayRewards());
}

void PopPage_GameQuickOverTerritory::FillRewards() {
    using Data = Zarn::FightStatusDataMgr;
    // The row is rebuilt from nothing, so a second call does not double the tiles.
    Bounds().Clear();
    auto add = [this](const std::string& icon, const std::string& number) {
        auto item = std::make_shared<BoundItem>();
        item->SetIconName(icon);
        item->SetRewardNum(number);
        Bounds().Add(item);
        return item;
    };
    // The sign of the chest id picks the tile: negative means the chest store is full, positive
    // names a chest, and 0 adds no tile.
    if (Data::RewardChestId() < 0) {
        add("RW_Icon_NOChest", Zarn::LanguageManager::GetValue("ChestFull"));
    } else if (Data::RewardChestId() > 0) {
        const auto item = add(Zarn::UIDataUtils::GetChestIcon(Data::RewardChestId()),
                              Zarn::LocalizeUtils::GetChestName(Data::RewardChestId()));
        item->resId = "chest_" + std::to_string(Zarn::LocalizeUtils::GetRealChestId(Data::RewardChestId()));
        item->boxLevel = Data::BoxLevel();
    }
    // A loss brings its own minus sign from to_string, so only a gain goes through Plus; 0 adds no
    // tile.
    if (Data::RewardMedal() != 0)
        add("RW_Medal", Data::RewardMedal() >= 1 ? Plus(Data::RewardMedal()) : std::to_string(Data::RewardMedal()));
    const engine::Color goldColor = Data::VipGold() >= 1 ? kVipGreen : engine::Color::White();
    if (Data::VictoryGold() > 0) {
        const auto item = add("RW_Icon_Gold", Plus(Data::VictoryGold()));
        item->SetTopText(Zarn::LanguageManager::GetValue("WinBonus"));
        item->SetRewardNumColor(goldColor);
    } else if (Data::VictoryGold() == -1) {
        add("RW_Icon_Gold", Zarn::LanguageManager::GetValue("DailyRewardLimit"))
            ->SetTopText(Zarn::LanguageManager::GetValue("WinBonus"));
    }
    // RewardGold includes the victory gold, so the kill share is the difference. The -1 that marks
    // the daily limit must not enter the sum, hence the max: 50 in all with 30 for victory leaves
    // 20, and 50 with -1 leaves 50.
    const std::int32_t killGold = Data::RewardGold() - std::max(Data::VictoryGold(), 0);
    if (killGold > 0) {
        const auto item = add("RW_Icon_Gold", Plus(killGold));
        item->SetTopText(Zarn::LanguageManager::GetValue("Kill"));
        item->SetRewardNumColor(goldColor);
    }
    if (Data::TeamChestContributeScore() > 0)
        add("RW_Icon_Star", Plus(Data::TeamChestContributeScore()));
    if (Data::RewardMoneyT() > 0)
        add("RW_LegionCash", Plus(Data::RewardMoneyT()));
    if (Data::RewardExp() > 0)
        add("RW_Icon_xp", Plus(Data::RewardExp()));
    // The tip stands in for an empty row; the full-store and daily-limit tiles count as content
    // too.
    BoundsTipProperty().SetValue(Bounds().Count() > 0 ? std::string()
                                                      : Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
}

engine::Routine PopPage_GameQuickOverTerritory::PlayRewards() {
    if (!boundsParent)
        co_return;
    co_await engine::WaitForSecondsRealtime{kFirstRewardDelay};
    // The parent is tested again because it may have gone during the wait.
    if (!boundsParent)
        co_return;
    // Awaiting each tween makes the next tile start only after the one before has ended.
    for (auto* reward : boundsParent->GetGameObject().GetComponentsInChildren<Zarn::TweenGameResultRewardItem>(false))
        co_await reward->StartRoutine(reward->Tween());
    SetIsAnimationFinished(true);
}

void PopPage_GameQuickOverTerritory::OnTapMenu() {
    OnTapClose();
    Zarn::MapMgr::EnterMap();
}

} // namespace ZarnGUI
