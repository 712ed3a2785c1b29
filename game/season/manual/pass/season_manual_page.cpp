/*
 * Runs the season pass page: it picks the season to show, works out the player's level and keeps
 * the track, nodes, lock board and countdown in step with both. One refresh does most of the work,
 * on opening, on a profile update and when the season ends; its first step sets the season, the
 * current level and the level limits that the later steps read. A change of level is played as a
 * tween first and settled when that ends. A per-frame pass keeps the track on whole columns, ticks
 * the clock and picks the milestone beside the track.
 */
#include "game/season/manual/pass/season_manual_page.h"

#include "engine/base/date_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/net/client.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_manual_reward_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

constexpr float kLockHeight = 530.0F;
// The track's scroll takes this long, and the level tween this plus sizeTweenTime, so a change
// here alters both.
constexpr float kMoveTime = 0.5F;
// What the track leaves of the page's width: the rows' names on its left, what comes up on its right.
constexpr float kTrackMargins = 430.0F;

std::shared_ptr<Zarn::SeasonManualCfgData> Seasons() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
}

std::shared_ptr<Zarn::SeasonManualRewardCfgData> Levels() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualRewardCfgData>();
}

std::shared_ptr<Zarn::SeasonManualProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
}

double Now() {
    const Zarn::TimeManager* clock = Zarn::TimeManager::Inst();
    return clock != nullptr ? clock->ServerTimestamp() : 0.0;
}

// For display only: the player's zone offset, in seconds, is added first, so with an offset of
// 28800 a season that starts at midnight UTC reads 08:00. Comparisons with Now() use the raw
// timestamps.
engine::DateTime PlayerDate(double unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds + Zarn::TimeManager::Zoom());
}

std::string TitleIcon(std::int32_t seasonId) {
    return fmt::format("S{}_Title_{}", seasonId, LanguageManager::IsChineseSimplified() ? "CN" : "EN");
}

} // namespace

void SeasonManualPage::Tip(const char* key) const {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

void SeasonManualPage::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("SeasonGuide"));
    _privateShowHelpProperty.SetValue(true);
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
}

void SeasonManualPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.5F);
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    const auto* running = Seasons()->GetSeasonAtGivenTime(Now());
    // With season 7 running and a record from season 6, the server is asked first and the page
    // refreshes on its answer; a record already at 7 refreshes at once.
    if (running != nullptr && running->id >= 1 && running->id > Record()->GetSeasonId()) {
        // The server starts the player's record for the new season; the page shows what it holds
        // either way.
        Zarn::Client::BlockedRequest("SznManLogic:TryRefreshSeason")
            .Then([this](const engine::Task<Zarn::JsonRPCResult>&) { OnUserProfileUpdate(); });
    } else {
        OnUserProfileUpdate();
    }
    // Keeps a second listener from being added if the page is brought in again while already
    // listening.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &SeasonManualPage::OnUserProfileUpdate});
        _listening = true;
    }
}

// Plays what changed since the level was last saved locally: with 4 saved and 7 now, the track
// slides from 4 to 7. With no change it scrolls to the first reward to claim, else centres on the
// current level, whose index is the level less one.
void SeasonManualPage::OnFinishBringIn() {
    const auto local = Zarn::ProfileMgr::LocalUserProfile();
    if (local->SeasonManualLevel() != CurLevel()) {
        PlayLevelChangeTween(local->SeasonManualLevel(), CurLevel(), true);
    } else {
        const std::int32_t first = GetFirstCanReceiveItemIndex();
        if (first >= 0)
            MoveTargetToStart(first);
        else
            MoveCurLevel2Center(CurLevel() - 1, true);
    }
}

void SeasonManualPage::OnDismiss(bool destroyed) {
    if (_listening && !destroyed) {
        Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &SeasonManualPage::OnUserProfileUpdate});
        _listening = false;
    }
    // The pulse loops without end and its callback holds a bare pointer to the page, so it is
    // killed, not merely released.
    if (_pulse)
        _pulse->Kill();
    _pulse.reset();
    AbstractPage::OnDismiss(destroyed);
}

void SeasonManualPage::OnTapClose() {
    PageMgr::ReturnPage();
}

void SeasonManualPage::OnUserProfileUpdate() {
    for (const auto& economy : _privateEconomyList.Items())
        economy->RefreshVal();
    // Must come first: it sets _season, SeasonId(), _maxLevel and CurLevel(), which the calls
    // below read. RefreshLockBoard has to follow it, so that its zero size at the top level
    // replaces the one SetLevelDisplay wrote.
    RefreshBasicInfo();
    RefreshRewards();
    RefreshNodes();
    RefreshLockBoard();
}

bool SeasonManualPage::SeasonOver() const {
    // No season counts as over; the closing second itself does not, as only a negative remainder
    // ends the season.
    return _season == nullptr || _season->closeTimestamp - Now() < 0.0;
}

std::int32_t SeasonManualPage::PageUnlockMaxLevel() const {
    if (_season == nullptr)
        return 0;
    std::int32_t open =
        Levels()->GetUnlockMaxLevel(_season->id, Seasons()->GetDayIdxAtSeason(_season), Zarn::TimeManager::Zoom());
    // The privilege opens levels ahead of the schedule. With 20 open, 5 in advance and 22 in the
    // season the result is 22, so _maxLevel has to be current before this is called. The record is
    // asked because RefreshBasicInfo sets the page's own privilege property only after calling
    // this.
    if (Record()->HasPrivilege())
        open += Seasons()->AdvanceLev();
    return std::min(open, _maxLevel);
}

void SeasonManualPage::RefreshBasicInfo() {
    _privateLockIconAlphaProperty.SetValue(1.0F);
    const auto seasons = Seasons();
    const auto levels = Levels();
    const auto record = Record();
    _season = seasons->GetSeasonAtGivenTime(Now());
    // Taken before the fallback below, so that a finished season can still be shown without
    // offering a level for sale.
    const bool running = _season != nullptr;
    if (_season == nullptr)
        _season = seasons->GetSeasonById(record->GetSeasonId());
    const std::int32_t id = _season != nullptr ? _season->id : 0;
    _privateSeasonIdProperty.SetValue(id);
    _privateIsSpecialSeasonProperty.SetValue(id == 5);
    // These looks are tied to season ids in code: a season not listed here gets a lock scale of
    // 0.7 and no star.
    const float lockScale = id == 9 || id == 10 ? 1.0F : 0.7F;
    _privateLockIconScaleProperty.SetValue({lockScale, lockScale, lockScale});
    _privateShowStarProperty.SetValue(id == 3 || id == 7 || id == 9 || id == 10);
    _privateTopicIconProperty.SetValue(TitleIcon(id));
    const auto overview = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualOverviewCfgData>();
    _privateEFX0Property.SetValue(overview->GetBgEffectName(id, 0));
    _privateEFX1Property.SetValue(overview->GetBgEffectName(id, 1));
    _privateEFX2Property.SetValue(overview->GetBgEffectName(id, 2));
    _privatePrivilegeEffectProperty.SetValue(overview->GetPrivilegeCardEffectName(id));
    // A season may list fewer than two planes; a missing one skips the lookups below and leaves
    // its name and picture blank.
    const std::string left = _season != nullptr && !_season->planeList.empty() ? _season->planeList[0] : "";
    const std::string right = _season != nullptr && _season->planeList.size() > 1 ? _season->planeList[1] : "";
    _privateLeftPlaneIconProperty.SetValue(left.empty() ? "" : Zarn::UIDataUtils::GetPlaneTexturePath(left));
    _privateRightPlaneIconProperty.SetValue(right.empty() ? "" : Zarn::UIDataUtils::GetPlaneTexturePath(right));
    _privateLeftPlaneNameProperty.SetValue(left.empty() ? "" : LocalizeUtils::GetPlaneShortName(left));
    _privateRightPlaneNameProperty.SetValue(right.empty() ? "" : LocalizeUtils::GetPlaneShortName(right));
    _privateLeftNameProperty.SetValue(id == 8 && !left.empty() ? LocalizeUtils::GetPlaneName(left) : "");
    _privateRightNameProperty.SetValue(id == 8 && !right.empty() ? LocalizeUtils::GetPlaneName(right) : "");
    _privateSeasonTimeProperty.SetValue(_season == nullptr
                                            ? ""
                                            : LanguageManager::GetAddColonValue("SeasonTime") +
                                                  LocalizeUtils::FormatTimeScope(PlayerDate(_season->startTimestamp),
                                                                                 PlayerDate(_season->closeTimestamp)));

    const std::int32_t score = record->GetCurrentScore();
    // Set before PageUnlockMaxLevel is called, which caps its result with it.
    _maxLevel = levels->GetMaxLevel(id);
    const std::int32_t scoreLevel = levels->GetLevel(id, score);
    _privateScoreLevelProperty.SetValue(scoreLevel);
    _unlockMaxLevel = PageUnlockMaxLevel();
    // A score worth level 15 with 12 levels open gives a current level of 12; ScoreLevel keeps the
    // 15.
    _privateCurLevelProperty.SetValue(std::min(scoreLevel, _unlockMaxLevel));
    // At the top level the bar stays on the last step instead of starting one that does not exist:
    // of 50 levels, 49 to 50.
    const std::int32_t leftLevel = scoreLevel >= _maxLevel ? std::max(1, _maxLevel - 1) : scoreLevel;
    _privateLeftLevelProperty.SetValue(leftLevel);
    _privateNextLevelProperty.SetValue(leftLevel + 1);
    const std::int32_t need = levels->GetLevelMinScore(id, leftLevel + 1) - levels->GetLevelMinScore(id, leftLevel);
    _privateNeedScoreProperty.SetValue(std::max(need, 0));
    // If level 3 starts at 20 points and level 4 at 30, a score of 26 reads 6 of 10 and the bar
    // stands at 0.6. Points past the last level are cut to the full step.
    _privateScoreProperty.SetValue(std::max(0, std::min(score - levels->GetLevelMinScore(id, leftLevel), need)));
    _privateProgressProperty.SetValue(need > 0 ? static_cast<float>(Score()) / static_cast<float>(need) : 0.0F);

    // One line per score point of the bar.
    const std::int32_t lines = std::max(0, NeedScore() - 1);
    // A step of 10 points gets 9 lines, at tenths of progressTotalWidth; the two ends get none.
    // Lines left from a longer step are removed after the loop.
    for (std::int32_t i = 1; i <= lines; ++i) {
        auto line = Zarn::UIBindingHelper::GetItem(i - 1, _privateLineList);
        line->SetIcon("SM_ProgressBar_Line");
        line->SetLineSize(progressLineSize);
        line->SetAnchorPos({progressTotalWidth / static_cast<float>(NeedScore()) * static_cast<float>(i), 0.0F});
    }
    while (_privateLineList.Count() > lines)
        _privateLineList.Remove(_privateLineList.Count() - 1);

    SetLevelDisplay(CurLevel(), running && CurLevel() < _unlockMaxLevel);
    // Without the first test a season with no levels would count as complete at level 0.
    _privateIsMaxLevelProperty.SetValue(_maxLevel > 0 && CurLevel() >= _maxLevel);
    _privateHasPrivilegeProperty.SetValue(record->GetTicket() >= 1);
    _privateTreasureOpenProperty.SetValue(IsMaxLevel() && HasPrivilege());
    if (TreasureOpen()) {
        const std::int32_t wins = record->GetDailyWinCount();
        _privateDailyWonProperty.SetValue(wins > 0);
        _privateDailyWinTipProperty.SetValue(LanguageManager::GetAddColonValue("FisrtPvPVictoryToday") +
                                             fmt::format("<color=#fefe32>{}</color>/1", std::min(wins, 1)));
    }
    // Shows when the player has caught up with the schedule but not with the season: level 12,
    // with 12 open of 50, brings up the bubble for level 13.
    _privateShowUnlockBubbleProperty.SetValue(running && CurLevel() == _unlockMaxLevel && CurLevel() < _maxLevel);
    if (SeasonManualLevelLockContext* bubble = LevelLockContext.Get()) {
        if (ShowUnlockBubble())
            bubble->Refresh(CurLevel() + 1, id);
    }
}

void SeasonManualPage::RefreshRewards() {
    const std::int32_t id = SeasonId();
    const auto* rows = Levels()->GetRewardItemList(id);
    // Cards are rebuilt only when the season changes, while the states further down are refreshed
    // on each call. A season without rows empties the list.
    if (_rewardsSeason != id) {
        const std::size_t count = rows != nullptr ? rows->size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Zarn::SeasonManualRewardItem& row = (*rows)[i];
            auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateRewardList);
            item->Build(id, row.level, row.commonReward, row.rareReward, i == 0);
        }
        // A season with fewer levels keeps none of the last one's.
        while (_privateRewardList.Count() > static_cast<int>(count))
            _privateRewardList.Remove(_privateRewardList.Count() - 1);
        _rewardsSeason = id;
        // The new season's milestone may have the same index as the old one, so both fields are
        // cleared to make RefreshSpecialReward bind again.
        _displaySpecialItemIndex = -1;
        _curRewardItem.reset();
    }
    _unlockMaxLevel = PageUnlockMaxLevel();
    const bool privilege = Record()->HasPrivilege();
    bool anyClaimable = false;
    for (const auto& item : _privateRewardList.Items()) {
        item->RefreshState(CurLevel(), _unlockMaxLevel, privilege);
        anyClaimable = anyClaimable || item->CommonState() == 1 || item->RareState() == 1;
    }
    _privateClaimWaitingProperty.SetValue(anyClaimable);
    if (anyClaimable) {
        if (_pulse) {
            _pulse->Restart();
        } else {
            _pulse = engine::Tweens::Between(startScale, endScale, receiveTime,
                                             [this](float value) { PlayWaitReceiveTween(value); });
            _pulse->SetLoops(-1, engine::LoopMode::Yoyo);
            _pulse->SetEase(engine::Ease::Linear);
        }
    } else {
        // A killed tween can leave the cards at whatever size it had reached, so they are set back
        // to 1 explicitly.
        if (_pulse)
            _pulse->Kill();
        _pulse.reset();
        PlayWaitReceiveTween(1.0F);
    }
}

void SeasonManualPage::PlayWaitReceiveTween(float factor) {
    for (const auto& item : _privateRewardList.Items())
        item->PlayWaitReceiveTween(factor);
}

// Gives an index into the list, not a level, or -1 for none. It reads the states that the last
// RefreshRewards set.
std::int32_t SeasonManualPage::GetFirstCanReceiveItemIndex() const {
    const auto& items = _privateRewardList.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->CommonState() == 1 || items[i]->RareState() == 1)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

void SeasonManualPage::RefreshNodes() {
    const std::int32_t id = SeasonId();
    const auto levels = Levels();
    for (std::int32_t level = 1; level <= _maxLevel; ++level) {
        auto node = Zarn::UIBindingHelper::GetItem(level - 1, _privateNodeList);
        // Each node shows the points of its own step: with level 2 at 10 points and level 3 at 25,
        // node 3 shows 15. Level 1 counts from 0.
        const std::int32_t previous = level == 1 ? 0 : levels->GetLevelMinScore(id, level - 1);
        node->Set(level, levels->GetLevelMinScore(id, level) - previous,
                  {rewardItemSize.x * static_cast<float>(level - 1), 0.0F},
                  fmt::format("S{}{}", id, level > _unlockMaxLevel ? "_Icon_XP_02_Gray" : "_Icon_XP_02"));
    }
    while (_privateNodeList.Count() > _maxLevel)
        _privateNodeList.Remove(_privateNodeList.Count() - 1);
}

void SeasonManualPage::RefreshLockBoard() {
    // Below the top level the board covers the columns past the current one: at level 12 of 50,
    // with columns 100 wide, that is 3800 plus paddingHorizontal.y. At the top it vanishes, where
    // SetLevelDisplay's formula would leave the padding's width.
    if (IsMaxLevel())
        _privateLockSizeProperty.SetValue({0.0F, 0.0F});
    else
        _privateLockSizeProperty.SetValue(
            {rewardItemSize.x * static_cast<float>(_maxLevel - CurLevel()) + paddingHorizontal.y, kLockHeight});
}

void SeasonManualPage::SetLevelDisplay(std::int32_t level, bool canPurchase) {
    _privateLockSizeProperty.SetValue(
        {paddingHorizontal.y + rewardItemSize.x * static_cast<float>(_maxLevel - level), kLockHeight});
    // The middle of the level's column: level 3 with columns 100 wide gives 250.
    _privateCurLevelPosProperty.SetValue({(static_cast<float>(level) - 0.5F) * rewardItemSize.x, 0.0F});
    _privateCanPurchaseLevelProperty.SetValue(canPurchase);
    _privateFlowLevelIconProperty.SetValue(
        fmt::format("S{}{}", SeasonId(), canPurchase ? "_BuyLevelBtn" : "_BuyLevelBtn_Gray"));
}

void SeasonManualPage::SetTrackOffset(float x, bool animate) {
    engine::ScrollRect* view = scroll.Get();
    if (view == nullptr || !view->content)
        return;
    const float width = view->ViewRect().GetRect().width;
    // The larger width counts, so a content rect smaller than totalContentWidth does not shorten
    // the range. The floor of 1 on the range avoids dividing by zero when the whole track fits the
    // view.
    const float total = std::max(view->content->GetRect().width, totalContentWidth);
    const float range = std::max(1.0F, total - width);
    // The track stops on a level's edge, so that the first column in view is whole.
    const float step = std::max(1.0F, rewardItemSize.x);
    // With columns of 100, an x of 340 rounds to 300, and a range of 2000 makes that 0.15. The
    // clamp follows the rounding, so at the far right the track stops at its end even if that is
    // not on a column's edge.
    const float target = std::clamp(std::round(x / step) * step, 0.0F, range) / range;
    if (!animate) {
        view->SetHorizontalNormalizedPosition(target);
        return;
    }
    // The tween can outlast the scroll view, so its lambdas keep this reference and test it at
    // each step instead of using the raw pointer.
    engine::Ref<engine::ScrollRect> ref = scroll;
    engine::Tweens::To<float>([ref]() mutable { return ref ? ref->GetHorizontalNormalizedPosition() : 0.0F; },
                              [ref](const float& value) mutable {
                                  if (ref)
                                      ref->SetHorizontalNormalizedPosition(value);
                              },
                              target, kMoveTime);
}

void SeasonManualPage::MoveCurLevel2Center(std::int32_t index, bool animate) {
    engine::ScrollRect* view = scroll.Get();
    const float width = view != nullptr ? view->ViewRect().GetRect().width : 0.0F;
    // Puts the column's right edge, the border to the next level, in the middle of the view: index
    // 11 with columns of 100, no padding and a view 600 wide gives 1200 - 300 = 900.
    SetTrackOffset(paddingHorizontal.x + rewardItemSize.x * static_cast<float>(index + 1) - width / 2.0F, animate);
}

void SeasonManualPage::MoveTargetToStart(std::int32_t index) {
    SetTrackOffset(paddingHorizontal.x + rewardItemSize.x * static_cast<float>(index), true);
}

void SeasonManualPage::PlayLevelChangeTween(std::int32_t oldLevel, std::int32_t newLevel, bool preSetPos) {
    // Two of these at once would both write the marker's position and the lock board's size.
    if (_levelTween)
        _levelTween->Kill();
    // Puts the marker and the board at the old level before CurLevelPos() and LockSize() are read
    // as the tween's start, and shows the buy button grey meanwhile.
    SetLevelDisplay(oldLevel, false);
    const float delay = preSetPos ? 1.0F : 0.0F;
    if (preSetPos)
        MoveCurLevel2Center(oldLevel - 1, false);
    const engine::Vector2 fromPos = CurLevelPos();
    const engine::Vector2 toPos{(static_cast<float>(newLevel) - 0.5F) * rewardItemSize.x, 0.0F};
    const engine::Vector2 fromLock = LockSize();
    const engine::Vector2 toLock{paddingHorizontal.y + rewardItemSize.x * static_cast<float>(_maxLevel - newLevel),
                                 kLockHeight};
    auto sequence = engine::Tweens::NewSequence();
    // On opening, the track jumps to the old level and rests for 1.2 seconds; after a purchase the
    // wait is 0.2. The callback takes up no time in the sequence, so the scroll and the tween
    // start together.
    sequence->AppendInterval(delay + 0.2F);
    sequence->AppendCallback([this, newLevel] { MoveCurLevel2Center(newLevel - 1, true); });
    sequence->Append(engine::Tweens::Between(0.0F, 1.0F, sizeTweenTime + kMoveTime,
                                             [this, fromPos, toPos, fromLock, toLock](float t) {
                                                 _privateCurLevelPosProperty.SetValue(fromPos + (toPos - fromPos) * t);
                                                 _privateLockSizeProperty.SetValue(fromLock + (toLock - fromLock) * t);
                                             }));
    sequence->OnComplete([this, newLevel, preSetPos] {
        SetLevelDisplay(newLevel, !SeasonOver() && newLevel < _unlockMaxLevel);
        RefreshLockBoard();
        // Saved only at the end: a tween that does not complete leaves the old level stored, so
        // OnFinishBringIn plays the change again next time.
        Zarn::ProfileMgr::LocalUserProfile()->SetSeasonManualLevel(newLevel);
        // A purchase has updated only the level numbers so far, so the full refresh follows here;
        // on opening, OnBringIn sees to it.
        if (!preSetPos)
            OnUserProfileUpdate();
    });
    _levelTween = sequence;
}

// Updates just the level numbers, so that CurLevel() is the tween's target; the rest of the page
// waits for the tween to finish.
void SeasonManualPage::OnPurchaseLevelSuccess(std::int32_t oldLevel) {
    const auto record = Record();
    const std::int32_t scoreLevel = Levels()->GetLevel(record->GetSeasonId(), record->GetCurrentScore());
    _privateScoreLevelProperty.SetValue(scoreLevel);
    _unlockMaxLevel = PageUnlockMaxLevel();
    _privateCurLevelProperty.SetValue(std::min(scoreLevel, _unlockMaxLevel));
    PlayLevelChangeTween(oldLevel, CurLevel(), false);
}

void SeasonManualPage::OnFrame() {
    AbstractPage::OnFrame();
    const double now = Now();
    if (now - _lastCountdown >= 1.0 || _lastCountdown < 0.0) {
        _lastCountdown = now;
        RefreshCountdown();
    }
    // Runs before RefreshSpecialReward, which measures the view that this may resize.
    KeepColumnsWhole();
    // The milestone panel follows the track as it scrolls or the window changes shape; it only
    // rebinds when the milestone changes.
    RefreshSpecialReward();
}

void SeasonManualPage::KeepColumnsWhole() {
    engine::ScrollRect* view = scroll.Get();
    if (view == nullptr)
        return;
    engine::RectTransform* area = engine::RectTransform::Of(view->GetGameObject()).GetParentRect();
    engine::RectTransform* lower = area != nullptr ? area->GetParentRect() : nullptr;
    if (lower == nullptr || rewardItemSize.x <= 0.0F)
        return;
    const float width = lower->GetRect().width;
    // A parent 1920 wide leaves 1490 after the margins; with columns of 200 that holds 7 whole
    // ones, 1400, so the delta against the parent is -520. One column is kept however narrow the
    // window.
    const float columns = std::max(1.0F, std::floor((width - kTrackMargins) / rewardItemSize.x));
    const float delta = columns * rewardItemSize.x - width;
    const engine::Vector2 size = area->GetSizeDelta();
    if (std::abs(size.x - delta) > 0.5F)
        area->SetSizeDelta({delta, size.y});
}

void SeasonManualPage::RefreshCountdown() {
    if (_season == nullptr)
        return;
    const double left = _season->closeTimestamp - Now();
    if (left < 0.0) {
        _privateLeftTimeProperty.SetValue(LanguageManager::GetValue("EventEnd"));
        _privateShowUnlockBubbleProperty.SetValue(false);
        // Refreshes the page once when the season ends rather than every second. That refresh may
        // pick a following season, whose remaining time then clears the flag.
        if (!_timeEnded) {
            _timeEnded = true;
            OnUserProfileUpdate();
        }
        return;
    }
    _timeEnded = false;
    _privateLeftTimeProperty.SetValue(LanguageManager::GetAddColonValue("SeasonEndsAfter") +
                                      Zarn::TimeFormatter::FormatTimeByColor(left,
                                                                             Zarn::TimeFormatter::TimeUnitType::t1,
                                                                             SeasonId() == 5 ? "#D1ECF7" : "#FFFFFF"));
}

// Gives the index of the milestone to show beside the track, the number of cards for the treasure,
// or -1 with no cards. Index 9 is the tenth card.
std::int32_t SeasonManualPage::GetDisplaySpecialItemIndex() const {
    const auto n = static_cast<std::int32_t>(_privateRewardList.Count());
    if (n == 0)
        return -1;
    engine::ScrollRect* view = scroll.Get();
    // Without a track on screen the first milestone shows.
    if (view == nullptr || !view->content)
        return std::clamp(9, 0, n);
    const engine::RectTransform& content = *view->content;
    const float contentLeft = -content.GetRect().width * content.GetPivot().x;
    const float viewRight = view->ViewRect().GetRect().width;
    const float offset = content.GetAnchoredPosition().x;
    // A level counts as reached once its column is wholly in view: the panel then shows the next
    // milestone, never one that the track already shows beside it.
    auto reached = [&](std::int32_t b) {
        // This edge and contentLeft are both measured from the content's pivot, so the pivot
        // cancels out below. With no padding, columns of 200 and an offset of -1000, index 9 ends
        // at 2000 - 1000 = 1000, inside a view 1400 wide.
        const float right = paddingHorizontal.x + rewardItemSize.x * static_cast<float>(b + 1) -
                            (content.GetRect().width * content.GetPivot().x);
        return right + offset - contentLeft <= viewRight;
    };
    if (reached(n - 1))
        return n;
    std::int32_t result = 9;
    // Walks back from the last card in tens, stops at the first one reached and keeps the one
    // after it. Of 50 cards, with index 9 in view and 19 not, it passes 49, 39, 29 and 19 and
    // returns 19. The walk lands on the tens only when the number of cards is a multiple of ten.
    for (std::int32_t b = n - 1; b >= 0; b -= 10) {
        if (reached(b))
            break;
        result = b;
    }
    return std::clamp(result, 9, n);
}

void SeasonManualPage::RefreshSpecialReward() {
    const std::int32_t index = GetDisplaySpecialItemIndex();
    if (index < 1 || index == _displaySpecialItemIndex)
        return;
    const auto n = static_cast<std::int32_t>(_privateRewardList.Count());
    _privateShowTreasureProperty.SetValue(index == n);
    if (index != n) {
        const auto item = _privateRewardList.GetItem(index);
        if (item == nullptr)
            return;
        _privateSpecialAmtProperty.SetValue(item->RareAmt());
        _privateSpecialIconProperty.SetValue(item->RareIcon());
        _privateSpecialNameProperty.SetValue(item->rareRes ? LocalizeUtils::GetRewardResName(*item->rareRes) : "");
        _privateParticleNameProperty.SetValue(item->rareRes ? Zarn::UIDataUtils::GetParticleName(item->rareRes->k2)
                                                            : "");
        _privateStageProperty.SetValue(item->Level());
        _curRewardItem = item;
    }
    // Recorded last, so that a card that was not found is tried again on the next frame.
    _displaySpecialItemIndex = index;
}

void SeasonManualPage::OnTapSpecialReward() {
    // No card is held before the first milestone is bound or just after a change of season.
    if (_curRewardItem && _curRewardItem->rareRes)
        SeasonManualRewardContext::ShowBubble(*_curRewardItem->rareRes);
}

void SeasonManualPage::OnTapHelp() {
    PageMgr::ShowTipPage("PopPage_SeasonManualHelp");
}

void SeasonManualPage::ViewTopicPlaneHelp() {
    if (SeasonOver())
        Tip("SeasonGuideEnded");
    else
        PageMgr::ShowPopPage("TipPage_ThemePlane");
}

// The season is tested first because a finished one can still have open levels above the player's.
// Where no level can be bought, the tap still answers with the reason.
void SeasonManualPage::PurchaseLevel() {
    if (SeasonOver())
        Tip("SeasonGuideEnded");
    else if (CurLevel() < _unlockMaxLevel)
        PageMgr::ShowPopPage("PopPage_BuySMLevel");
    else
        Tip("LevelRewardNotOpen");
}

// Below the top level the tip is the same with or without the privilege; a missing privilege gets
// its own tip only at the top.
void SeasonManualPage::ShowTreasureHelp() {
    if (IsMaxLevel() && HasPrivilege())
        PageMgr::ShowTipPage("PopPage_SMBoxContent");
    else if (IsMaxLevel())
        Tip("DivUdavaOpenRequirement");
    else
        Tip("DivUdavaUnlockCond");
}

void SeasonManualPage::OnTapTreasureInfo() {
    PageMgr::ShowTipPage("PopPage_SMBoxContent");
}

void SeasonManualPage::OnTapSeasonPoint() {
    const std::vector<std::string> lines =
        Zarn::DataUtil::ParseStringList(LanguageManager::GetValue("ActRwd_SeasonPoint"), '\n');
    // The localized text has to split into exactly two lines, title and message; with any other
    // number no bubble shows.
    if (lines.size() != 2)
        return;
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Auto,
                                PageParam::Hash("title", lines[0], "msg", lines[1]).get());
}

} // namespace ZarnGUI
