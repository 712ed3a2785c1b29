#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/ref.h"
#include "game/missions/battle/activity_chest_preview.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the pages of the paid team activity and of the limited-time activity share: the mode's
/// title and icon, the time shown, the join cost, the run's wins and losses against its limits
/// with the bar, the mode chest's preview at the current and the next level, and the bar's growth
/// after a won battle and the loss mark's animation after a lost one.
///
/// `State` is the page's step: 0 nothing to join (or only announced), 1 can join, 2 joined, 3 the
/// chest is due, which hides the close button.
class BattleActivityPage : public AbstractPage {
public:
    static constexpr std::int32_t kStateNone = 0;
    static constexpr std::int32_t kStateCanJoin = 1;
    static constexpr std::int32_t kStateJoined = 2;
    static constexpr std::int32_t kStateChestDue = 3;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Des() const { return _privateDesProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string TopIcon() const { return _privateTopIconProperty.Value; }
    ActivityChestPreview& Chest() { return _chest; }
    std::int32_t JoinVal() const { return _privateJoinValProperty.Value; }
    std::string JoinIcon() const { return _privateJoinIconProperty.Value; }
    std::int32_t CurWin() const { return _privateCurWinProperty.Value; }
    std::int32_t CurFai() const { return _privateCurFaiProperty.Value; }
    std::int32_t MaxWin() const { return _privateMaxWinProperty.Value; }
    std::int32_t MaxFai() const { return _privateMaxFaiProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    std::string ProgressStr() const { return _privateProgressStrProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool HideCloseBtn() const { return _privateHideCloseBtnProperty.Value; }
    /// No period open or announced, and nothing left to receive.
    bool IsActivityFinish() const { return _privateIsActivityFinishProperty.Value; }

    /// The chest's preview: before a run the range from its lowest to its highest level; during
    /// one the level the wins earned and what one more win adds, nothing at the highest level.
    void CalcRewards();
    void StopVictoryTween();
    bool IsPlayVictoryTween() const { return _isPlayVictoryTween; }

    std::int32_t boxId = 0;
    std::int32_t cfgSuc = 0;
    std::int32_t cfgFai = 0;
    std::int32_t minStage = 0;
    std::int32_t maxStage = 0;
    Zarn::ResCost joinCost;
    /// Where the template keeps the run, whose "RewardsTip/Cur/Fail<n>/Image" are the loss marks.
    std::string runPath;

protected:
    void OnFrame() override;
    void OnDismiss(bool destroyed) override;

    /// The mode's name words and icon ("BATitle_", "BADes_").
    void SetModeTexts(const std::string& modeName);
    /// The box, its levels and the ticket's limits; the run shown as none.
    void SetUpRun(const std::string& modeName);
    void SetJoinCost(const Zarn::ResCost& cost);
    void SetRun(std::int32_t wins, std::int32_t losses);
    void SetState(std::int32_t state);
    void SetLeftTime(std::int32_t seconds);
    void SetLeftTimeText(const std::string& text);
    void SetProgress(float progress);
    /// Wins over the limit, 0 without a limit.
    float WinShare(std::int32_t wins) const;
    void SetProgressStr();
    /// The words over the bar for so many wins.
    void SetProgressStr(std::int32_t wins);
    /// Starts the bar's growth when the won-battle mark was set (reading it removes it); without
    /// it, the growth's end runs at once.
    void TryPlayVictoryTween(const char* winMark);
    /// Plays the newest loss mark's animation when the lost-battle mark was set.
    void TryPlayFailTween(const char* loseMark);
    /// Runs once a second while the page is shown.
    virtual void UpdatePerSec() {}
    /// Runs when the bar's growth ends.
    virtual void OnVictoryTweenDone() {}
    void StartPerSec();
    void StopPerSec();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateTopIconProperty;
    Zarn::IntProperty _privateJoinValProperty;
    Zarn::Property<std::string> _privateJoinIconProperty;
    Zarn::IntProperty _privateCurWinProperty;
    Zarn::IntProperty _privateCurFaiProperty;
    Zarn::IntProperty _privateMaxWinProperty;
    Zarn::IntProperty _privateMaxFaiProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateHideCloseBtnProperty;
    Zarn::BoolProperty _privateIsActivityFinishProperty;

private:
    static constexpr double kTweenDelay = 0.5;
    static constexpr double kTweenLength = 0.3;

    /// The bar's growth, a step each frame: from the page's arrival and a pause, over a moment.
    void PlayVictoryTween(double now);
    void PlayFailTween(double now);

    double _nextSecond = -1.0;
    /// While the bar grows: where from and to, and when it starts (after the page came in).
    float _victoryFrom = 0.0f;
    float _victoryTo = 0.0f;
    double _victoryStart = -1.0;
    double _failStart = -1.0;
    bool _isPlayVictoryTween = false;
    /// The loss mark's animation last played: set to its end when the page goes.
    engine::Ref<engine::Animation> failAni;
    ActivityChestPreview _chest;
};

} // namespace ZarnGUI
