/*
 * Shows the score chest and the PvP supply package on the daily task page and lets the player
 * collect them. Both views copy profile data into bound properties when refreshed, and start
 * collections through ChestWorkflows. The PvP item also gives way to a score chest that can be
 * collected, and holds the page through the shared DailyTaskDelayChangeState flag while its own
 * collection runs. Its height changes come from comparing the state index it last stored with the
 * new state, so that property serves as its memory between refreshes.
 */
#include "game/chests/daily/view_task_score_chest.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/core/base/status_manager.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/row_height.h"

#include <algorithm>
#include <memory>

namespace ZarnGUI {
namespace {

constexpr float kCountUpSeconds = 1.0f;
constexpr float kFoldSeconds = 1.0f;
constexpr const char* kClick = "BtnClip01";

std::shared_ptr<Zarn::ScoreChestProfile> ScoreChest() {
    return Zarn::ProfileMgr::Get<Zarn::ScoreChestProfile>();
}

std::shared_ptr<Zarn::PvpBonusPkgProfile> Package() {
    return Zarn::ProfileMgr::Get<Zarn::PvpBonusPkgProfile>();
}

void HoldDailyTask(bool held) {
    if (Zarn::StatusManager::Exist())
        Zarn::StatusManager::Inst()->DailyTaskDelayChangeState = held;
}

// A missing StatusManager counts as not held, which matches HoldDailyTask doing nothing then.
bool DailyTaskHeld() {
    return Zarn::StatusManager::Exist() && Zarn::StatusManager::Inst()->DailyTaskDelayChangeState;
}

std::int32_t ChestId() {
    const auto& chest = ScoreChest()->Chest();
    return chest ? chest->Id : -1;
}

std::string Countdown(double seconds) {
    return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

} // namespace

// The text drops the fraction while the bar keeps it: 37.6 of 50 gives 37 in the text and 0.752 on
// the bar. A target of 0 fills the bar and avoids dividing by zero.
void ViewTask_ScoreChest::ShowScore(float score, std::int32_t target) {
    _privateProgressTxtProperty.SetValue(Zarn::NumberText::Ratio(static_cast<std::int32_t>(score), target));
    _privateProgressProperty.SetValue(target > 0 ? std::clamp(score / static_cast<float>(target), 0.0f, 1.0f) : 1.0f);
}

void ViewTask_ScoreChest::RefreshUIScoreChest() {
    // The target must not be negative, since std::clamp needs its lower bound to be no greater
    // than its upper one. A score of 130 against 100 is shown as 100.
    const std::int32_t target = std::max(ScoreChest()->TargetScore(), 0);
    const std::int32_t shown = std::clamp(ScoreChest()->CurrentScore(), 0, target);
    // Only growth after the first refresh is counted up, say from 60 to 80; a first, equal or
    // lower score is set at once. An earlier count is killed before a new one starts, or two would
    // write the same properties.
    if (_inited && _lastScore < shown) {
        engine::Ref<ViewTask_ScoreChest> self(this);
        engine::Tweens::Kill(*this);
        engine::Tweens::Between(static_cast<float>(_lastScore), static_cast<float>(shown), kCountUpSeconds,
                                [self, target](float value) {
                                    if (self)
                                        self->ShowScore(value, target);
                                })
            ->SetTarget(*this);
    } else {
        ShowScore(static_cast<float>(shown), target);
    }
    // Stored at once, not when the count ends, so a refresh during the count compares with the
    // final value.
    _lastScore = shown;
    // Once a chest of the day is opened the bar starts again: say so, or it reads as score lost.
    const bool opened = ScoreChest()->OpenedToday() > 0 && !ScoreChest()->CanReceive();
    _privateTipProperty.SetValue(
        opened ? Zarn::LanguageManager::GetValue("ScoreChestOpened", Zarn::NumberText::Count(target - shown))
               : Zarn::LanguageManager::GetValue("DailyTaskIntro"));
    _privateChestNameProperty.SetValue(Zarn::LocalizeUtils::GetChestName(ChestId()));
    _privateReceiveTipProperty.SetValue(Zarn::LanguageManager::GetValue("ReceiveChest"));
    _privateCanReceiveProperty.SetValue(ScoreChest()->CanReceive());
    _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(ChestId()));
    const auto ranks = Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>();
    // Without the rank table the league is 0.
    _privateLeagueProperty.SetValue(
        ranks ? ranks->GetRank(Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetCurrentSeasonMedal()) : 0);
    _inited = true;
}

void ViewTask_ScoreChest::OnTapReceive() {
    if (!ScoreChest()->CanReceive())
        return;
    Zarn::ChestWorkflows::Workflow_ReceiveScoreChest({});
    Zarn::UnitsAudioHelper::PlayeUIClip(kClick);
}

void ViewTask_ScoreChest::OnTapScoreChest() {
    Zarn::ChestWorkflows::CallChestBubble(ChestId(), -1, BubbleDirection::Bottom);
    Zarn::UnitsAudioHelper::PlayeUIClip(kClick);
}

void ViewTask_PvpChest::SetHeight(float height, bool animate) {
    Zarn::FoldRowTo(GetGameObject(), height, animate ? kFoldSeconds : 0.0f);
}

void ViewTask_PvpChest::Refresh() {
    // The first refresh sets the height without animation and stores the state, so RefreshPvpBonus
    // finds no change and does not fold the row as the page opens.
    if (!_inited) {
        _privateTaskNameProperty.SetValue(Zarn::LanguageManager::GetValue("PvpSupplyPkg"));
        const auto state = Package()->GetCurrentBonusState();
        SetHeight(state == Zarn::PvpBonusPkgState::WaitStart ? kShortHeight : kTallHeight, false);
        _privatePvpBonusPkgStateIdxProperty.SetValue(static_cast<std::int32_t>(state));
    }
    _privateScoreProperty.SetValue("+" +
                                   std::to_string(Zarn::CfgDataCollection::Get<Zarn::PvpBonusPkgCfgData>()->Score()));
    _privateDescProperty.SetValue(Zarn::LanguageManager::GetValue("PvpSupplyPkgIntro", Package()->Target()));
    _inited = true;
    RefreshPvpBonus();
}

void ViewTask_PvpChest::RefreshPvpBonus() {
    // While the page is held the item keeps its old state, so the fold waits for a refresh after
    // the release.
    if (DailyTaskHeld())
        return;
    const auto previous = static_cast<Zarn::PvpBonusPkgState>(PvpBonusPkgStateIdx());
    const auto package = Package();
    const auto state = package->GetCurrentBonusState();
    // This must come before Banned() is read below: a new cycle then lifts the ban in the same
    // refresh.
    banReceive.See(state, package->StartTime());
    _privatePvpBonusPkgStateIdxProperty.SetValue(static_cast<std::int32_t>(state));
    // WaitReceive and WaitComplete share the tall height, so the row moves only around the rest
    // between cycles.
    if (previous == Zarn::PvpBonusPkgState::WaitReceive && state == Zarn::PvpBonusPkgState::WaitStart)
        SetHeight(kShortHeight, true);
    else if (previous == Zarn::PvpBonusPkgState::WaitStart && state == Zarn::PvpBonusPkgState::WaitComplete)
        SetHeight(kTallHeight, true);
    switch (state) {
    case Zarn::PvpBonusPkgState::WaitStart:
        _privateCanReceiveProperty.SetValue(false);
        _privatePvpBonusTimeProperty.SetValue(Countdown(package->ResetInTime()));
        break;
    case Zarn::PvpBonusPkgState::WaitReceive:
        _privateCanReceiveProperty.SetValue(!banReceive.Banned());
        _privatePvpBonusProgressTxtProperty.SetValue(Zarn::NumberText::Ratio(package->Target(), package->Target()));
        _privateProgressProperty.SetValue(1.0f);
        break;
    case Zarn::PvpBonusPkgState::WaitComplete:
        _privateCanReceiveProperty.SetValue(false);
        _privatePvpBonusProgressTxtProperty.SetValue(Zarn::NumberText::Ratio(package->Current(), package->Target()));
        // 2 of 5 gives 0.4; a target of 0 gives an empty bar.
        _privateProgressProperty.SetValue(package->Target() > 0 ? static_cast<float>(package->Current()) /
                                                                      static_cast<float>(package->Target())
                                                                : 0.0f);
        break;
    }
}

bool ViewTask_PvpChest::WentThrough(const Zarn::PvpBonusPkgProfile& package, double cycleStart) {
    // The starts are compared exactly, so a received record of another cycle does not count.
    return package.IsReceived() && package.StartTime() == cycleStart;
}

void ViewTask_PvpChest::OnTapReceive() {
    if (banReceive.Banned())
        return;
    const auto scoreChest = ScoreChest();
    if (scoreChest->CanReceive()) {
        TipsMgr::Inst()->Create("ReceiveScoreChestFirst", engine::Color::Clear(),
                                {Zarn::LocalizeUtils::GetChestName(ChestId())});
        return;
    }
    HoldDailyTask(true);
    // The collection is judged by what its reply brought: only a collection that went through
    // bans the item for the cycle and floats the score; the page is released and refreshed either way.
    const double cycleStart = Package()->StartTime();
    engine::Ref<ViewTask_PvpChest> self(this);
    Zarn::ChestWorkflows::Workflow_ReceivePvPChest([self, cycleStart] {
        // Package() is fetched again to see the record the reply brought, and set against the
        // start read before the request.
        if (self && WentThrough(*Package(), cycleStart)) {
            self->banReceive.Collected(cycleStart);
            const engine::Vector3 at =
                self->ScorePos ? self->ScorePos->GetTransform().GetPosition() : self->GetTransform().GetPosition();
            TipsMgr::Inst()->CreateRewardTip("RW_Icon_MissionPoints", self->Score(), at, 0.0f, {});
        }
        // Released even when the view is gone, or the flag would stay set. It must precede
        // Refresh, whose RefreshPvpBonus returns early while held; the ban set above must precede
        // Refresh too, so that CanReceive comes out false.
        HoldDailyTask(false);
        if (self)
            self->Refresh();
    });
}

} // namespace ZarnGUI
