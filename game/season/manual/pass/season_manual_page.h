#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"
#include "game/hangar/main/economy_model.h"
#include "game/season/manual/pass/season_manual_items.h"
#include "game/season/progress_disperse_line_context.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
struct SeasonManualCfgSeason;
}

namespace ZarnGUI {

/// The season pass: the season's title, dates and time left, its two theme planes, the level
/// reached with the bar to the next one, the track of every level with its free and privileged
/// reward, the lock board over the levels the schedule has not opened, the bubble that counts down
/// to the next one, and the treasure at the end. The shown season is the one running now, else the
/// season of the player's record.
class SeasonManualPage : public AbstractPage {
public:
    static constexpr const char* kPageName = "SeasonManualPage";

    /// After a bought level: the marker runs from the old level to the new one.
    void OnPurchaseLevelSuccess(std::int32_t oldLevel);
    /// After a claim on the track: the whole page again.
    void OnReceiveRewardSuccess() { OnUserProfileUpdate(); }
    /// The full refresh: currencies, the season's information, the track, the nodes, the lock board.
    void OnUserProfileUpdate();

    void OnTapHelp();
    void ViewTopicPlaneHelp();
    void PurchaseLevel();
    void ShowTreasureHelp();
    void OnTapTreasureInfo();
    void OnTapSeasonPoint();
    void OnTapSpecialReward();

    /// Builds the track for the shown season when it is built for another, then its states.
    void RefreshRewards();
    /// The first item with a claimable reward; -1 for none.
    std::int32_t GetFirstCanReceiveItemIndex() const;
    /// The milestone to preview at the right edge (a level, every tenth) or the treasure (the count).
    std::int32_t GetDisplaySpecialItemIndex() const;
    void RefreshSpecialReward();
    void PlayWaitReceiveTween(float factor);

    /// The track's item of a level (1 the first), or null.
    std::shared_ptr<SeasonManualRewardContext> RewardAt(std::int32_t level) const {
        return _privateRewardList.GetItem(level - 1);
    }
    std::int32_t RewardCount() const { return _privateRewardList.Count(); }

    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    Zarn::Collection<SeasonManualRewardContext>& RewardList() { return _privateRewardList; }
    Zarn::Collection<SeasonManualLevelNodeContext>& NodeList() { return _privateNodeList; }

    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    std::int32_t CurLevel() const { return _privateCurLevelProperty.Value; }
    std::int32_t ScoreLevel() const { return _privateScoreLevelProperty.Value; }
    std::int32_t LeftLevel() const { return _privateLeftLevelProperty.Value; }
    std::int32_t NextLevel() const { return _privateNextLevelProperty.Value; }
    std::int32_t Score() const { return _privateScoreProperty.Value; }
    std::int32_t NeedScore() const { return _privateNeedScoreProperty.Value; }
    bool CanPurchaseLevel() const { return _privateCanPurchaseLevelProperty.Value; }
    /// A reward of the track waits to be claimed: the claim, not Buy level, is the page's main action.
    bool ClaimWaiting() const { return _privateClaimWaitingProperty.Value; }
    bool HasPrivilege() const { return _privateHasPrivilegeProperty.Value; }
    bool IsMaxLevel() const { return _privateIsMaxLevelProperty.Value; }
    bool TreasureOpen() const { return _privateTreasureOpenProperty.Value; }
    bool ShowUnlockBubble() const { return _privateShowUnlockBubbleProperty.Value; }
    bool ShowTreasure() const { return _privateShowTreasureProperty.Value; }
    engine::Vector2 LockSize() const { return _privateLockSizeProperty.Value; }
    engine::Vector2 CurLevelPos() const { return _privateCurLevelPosProperty.Value; }
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::int32_t UnlockMaxLevel() const { return _unlockMaxLevel; }
    std::int32_t MaxLevel() const { return _maxLevel; }

    // Layout of the track, as the template sets it.
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<SeasonManualLevelLockContext> LevelLockContext;
    engine::Vector2 rewardItemSize{230.0F, 0.0F};
    engine::Vector2 paddingHorizontal{0.0F, 572.0F};
    float totalContentWidth = 11677.0F;
    float imageLeftPadding = 90.0F;
    engine::Vector2 progressLineSize{10.0F, 35.0F};
    float progressTotalWidth = 611.0F;
    float receiveTime = 0.5F;
    float startScale = 0.8F;
    float endScale = 1.2F;
    float sizeTweenTime = 0.5F;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnTapClose() override;
    void OnFrame() override;

private:
    void RefreshBasicInfo();
    void RefreshNodes();
    void RefreshLockBoard();
    void RefreshCountdown();
    std::int32_t PageUnlockMaxLevel() const;
    void SetLevelDisplay(std::int32_t level, bool canPurchase);
    void PlayLevelChangeTween(std::int32_t oldLevel, std::int32_t newLevel, bool preSetPos);
    void MoveCurLevel2Center(std::int32_t index, bool animate);
    void MoveTargetToStart(std::int32_t index);
    void SetTrackOffset(float x, bool animate);
    /// Narrows the track to a whole number of levels, so that no column stands cut at its edge.
    void KeepColumnsWhole();
    bool SeasonOver() const;
    void Tip(const char* key) const;

    const Zarn::SeasonManualCfgSeason* _season = nullptr;
    std::int32_t _maxLevel = 0;
    std::int32_t _unlockMaxLevel = 0;
    std::int32_t _rewardsSeason = 0;
    bool _listening = false;
    bool _timeEnded = false;
    double _lastCountdown = -1.0;
    std::int32_t _displaySpecialItemIndex = -1;
    std::shared_ptr<SeasonManualRewardContext> _curRewardItem;
    std::shared_ptr<engine::Tween> _pulse;
    std::shared_ptr<engine::Tween> _levelTween;

    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::Collection<SeasonManualRewardContext> _privateRewardList;
    Zarn::Collection<Zarn::ProgressDisperseLineContext> _privateLineList;
    Zarn::Collection<SeasonManualLevelNodeContext> _privateNodeList;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTopicIconProperty;
    Zarn::BoolProperty _privateShowHelpProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::IntProperty _privateCurLevelProperty;
    Zarn::IntProperty _privateScoreLevelProperty;
    Zarn::IntProperty _privateLeftLevelProperty;
    Zarn::IntProperty _privateNextLevelProperty;
    Zarn::IntProperty _privateScoreProperty;
    Zarn::IntProperty _privateNeedScoreProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateSpecialIconProperty;
    Zarn::Property<std::string> _privateSpecialNameProperty;
    Zarn::IntProperty _privateSpecialAmtProperty;
    Zarn::IntProperty _privateStageProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
    Zarn::BoolProperty _privateShowTreasureProperty;
    Zarn::Vector2Property _privateCurLevelPosProperty;
    Zarn::BoolProperty _privateCanPurchaseLevelProperty;
    Zarn::BoolProperty _privateClaimWaitingProperty;
    Zarn::BoolProperty _privateHasPrivilegeProperty;
    Zarn::Vector2Property _privateLockSizeProperty;
    Zarn::BoolProperty _privateTreasureOpenProperty;
    Zarn::BoolProperty _privateIsMaxLevelProperty;
    Zarn::Property<std::string> _privateLeftPlaneIconProperty;
    Zarn::Property<std::string> _privateLeftPlaneNameProperty;
    Zarn::Property<std::string> _privateRightPlaneIconProperty;
    Zarn::Property<std::string> _privateRightPlaneNameProperty;
    Zarn::Property<std::string> _privateLeftNameProperty;
    Zarn::Property<std::string> _privateRightNameProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateEFX0Property;
    Zarn::Property<std::string> _privateEFX1Property;
    Zarn::Property<std::string> _privateEFX2Property;
    Zarn::Property<std::string> _privatePrivilegeEffectProperty;
    Zarn::BoolProperty _privateShowUnlockBubbleProperty;
    Zarn::Vector3Property _privateLockIconScaleProperty;
    Zarn::FloatProperty _privateLockIconAlphaProperty;
    Zarn::BoolProperty _privateDailyWonProperty;
    Zarn::Property<std::string> _privateDailyWinTipProperty;
    Zarn::Property<std::string> _privateFlowLevelIconProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    Zarn::BoolProperty _privateShowStarProperty;
    Zarn::FloatProperty _privateTrackScrollProperty;
};

} // namespace ZarnGUI
