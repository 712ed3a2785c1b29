/*
 * Fills the bound properties of a battle activity page and runs its two timed effects, the bar's
 * growth after a win and the mark's animation after a loss. SetUpRun has to come first: the limits
 * and levels it reads feed WinShare, the progress words and CalcRewards, and it zeroes the run
 * that SetRun then fills. The TryPlay methods only arm an effect; OnFrame advances it once the
 * page has come in, and OnDismiss clears what is still pending.
 */
#include "game/missions/battle/battle_activity_page.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_image.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/core/time/time_formatter.h"
#include "game/data/local/sg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr const char* kWhite = "#ffffff";

double Now() {
    return engine::Time::RealTimeSinceStartup();
}

} // namespace

void BattleActivityPage::SetModeTexts(const std::string& modeName) {
    using Zarn::LanguageManager;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("BATitle_" + modeName));
    _privateDesProperty.SetValue(LanguageManager::GetValue("BADes_" + modeName));
    _privateTopIconProperty.SetValue(Zarn::UIDataUtils::GetMapActTopIconByGameMode(modeName));
}

void BattleActivityPage::SetUpRun(const std::string& modeName) {
    const auto table = Zarn::CfgDataCollection::Get<Zarn::BattleActivityEtcRwdCfgData>();
    boxId = table->GetActivityBoxId(modeName);
    const Zarn::GameTicketItem* ticket = table->GetGameTicketItem(modeName);
    // A mode without a ticket row gets limits of 0, and WinShare then answers 0 instead of
    // dividing by the limit.
    cfgSuc = ticket != nullptr ? ticket->Suc() : 0;
    cfgFai = ticket != nullptr ? ticket->Fai() : 0;
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ModeChestRewardCfgData>();
    minStage = chests->GetMinChestLevel(boxId);
    maxStage = chests->GetMaxChestLevel(boxId);
    _privateMaxWinProperty.SetValue(cfgSuc);
    _privateMaxFaiProperty.SetValue(cfgFai);
    SetRun(0, 0);
}

void BattleActivityPage::SetJoinCost(const Zarn::ResCost& cost) {
    joinCost = cost;
    _privateJoinIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(cost.CostType, false));
    _privateJoinValProperty.SetValue(cost.CostValue);
    // Judged once, at this call: a later change in what the player owns shows only after
    // SetJoinCost runs again.
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(cost, false));
}

void BattleActivityPage::SetRun(std::int32_t wins, std::int32_t losses) {
    _privateCurWinProperty.SetValue(wins);
    _privateCurFaiProperty.SetValue(losses);
}

void BattleActivityPage::SetState(std::int32_t state) {
    _privateStateProperty.SetValue(state);
}

void BattleActivityPage::SetLeftTime(std::int32_t seconds) {
    SetLeftTimeText(Zarn::LocalizeUtils::FormatStringHighlight(
        Zarn::TimeFormatter::FormatTime(std::max(seconds, 0), Zarn::TimeFormatter::TimeUnitType::t1), kWhite));
}

void BattleActivityPage::SetLeftTimeText(const std::string& text) {
    _privateLeftTimeProperty.SetValue(text);
}

void BattleActivityPage::SetProgress(float progress) {
    _privateProgressProperty.SetValue(progress);
}

float BattleActivityPage::WinShare(std::int32_t wins) const {
    return MaxWin() > 0 ? static_cast<float>(wins) / static_cast<float>(MaxWin()) : 0.0f;
}

void BattleActivityPage::SetProgressStr() {
    // The count says what the bar shows: while the bar still fills to the last win, that win is
    // not yet counted in the words above it either.
    SetProgressStr(IsPlayVictoryTween() ? std::max(CurWin() - 1, 0) : CurWin());
}

void BattleActivityPage::SetProgressStr(std::int32_t wins) {
    _privateProgressStrProperty.SetValue(Zarn::LanguageManager::GetValue("StageCompleted", wins, MaxWin()));
}

void BattleActivityPage::CalcRewards() {
    // The two flags follow the state: before a join the first is true, during a run the second,
    // and with the chest due neither.
    _chest.Show(boxId, minStage, maxStage, State() < kStateJoined, CurWin(), State() == kStateJoined);
}

void BattleActivityPage::TryPlayVictoryTween(const char* winMark) {
    using Zarn::SGData;
    if (!SGData::PopBool(winMark, false, SGData::DataScope::Game)) {
        OnVictoryTweenDone();
        return;
    }
    // Must be set before SetProgressStr below, which counts one win less while it is. With 3 wins
    // of 4 the bar starts at 0.5 and ends at 0.75, and the words say 2 until it gets there.
    _isPlayVictoryTween = true;
    _victoryFrom = WinShare(std::max(CurWin() - 1, 0));
    _victoryTo = WinShare(std::max(CurWin(), 0));
    _victoryStart = -1.0;
    SetProgress(_victoryFrom);
    SetProgressStr();
}

void BattleActivityPage::TryPlayFailTween(const char* loseMark) {
    using Zarn::SGData;
    // 0 arms the animation, -1 is idle, and a positive value is the time at which to play, which
    // is why OnFrame tests for 0 or more.
    if (SGData::PopBool(loseMark, false, SGData::DataScope::Game))
        _failStart = 0.0;
}

void BattleActivityPage::StopVictoryTween() {
    _isPlayVictoryTween = false;
    _victoryStart = -1.0;
}

void BattleActivityPage::PlayVictoryTween(double now) {
    if (!IsFinishedBringIn())
        return;
    // The pause counts from the first frame after the page has come in, so a slow arrival does not
    // use it up. Armed at 10.0, the bar grows from 10.5 to 10.8.
    if (_victoryStart < 0.0)
        _victoryStart = now + kTweenDelay;
    if (now < _victoryStart)
        return;
    // The cap makes a late frame land on the target rather than beyond it. At 0.15 seconds, a bar
    // going from 0.5 to 0.75 stands at 0.625.
    const double elapsed = std::min(now - _victoryStart, kTweenLength);
    SetProgress(_victoryFrom + static_cast<float>(elapsed / kTweenLength) * (_victoryTo - _victoryFrom));
    if (elapsed < kTweenLength)
        return;
    // Stopped first, because SetProgressStr reads the flag and would still leave out the last win.
    StopVictoryTween();
    SetProgressStr();
    OnVictoryTweenDone();
}

void BattleActivityPage::PlayFailTween(double now) {
    if (!IsFinishedBringIn())
        return;
    if (_failStart == 0.0)
        _failStart = now + kTweenDelay;
    if (now < _failStart)
        return;
    // Back to idle before the lookup, so that a missing mark is not searched for again on each
    // frame.
    _failStart = -1.0;
    // Marks are numbered from 1, so the second loss plays Fail2.
    engine::Transform* mark =
        GetTransform().Find(runPath + "/RewardsTip/Cur/Fail" + std::to_string(CurFai()) + "/Image");
    if (mark == nullptr)
        return;
    if (auto* animation = mark->GetGameObject().GetComponent<engine::Animation>()) {
        failAni = engine::Ref<engine::Animation>(*animation);
        animation->Play();
    }
}

void BattleActivityPage::StartPerSec() {
    // Set before the call, so that an UpdatePerSec that calls StopPerSec really ends the ticking.
    _nextSecond = Now() + 1.0;
    UpdatePerSec();
}

void BattleActivityPage::StopPerSec() {
    _nextSecond = -1.0;
}

void BattleActivityPage::OnFrame() {
    const double now = Now();
    if (_nextSecond >= 0.0 && now >= _nextSecond) {
        // Counted from now, not from the time that was due: a stall of five seconds brings one
        // update, not five.
        _nextSecond = now + 1.0;
        UpdatePerSec();
    }
    if (_isPlayVictoryTween)
        PlayVictoryTween(now);
    if (_failStart >= 0.0)
        PlayFailTween(now);
}

void BattleActivityPage::OnDismiss(bool destroyed) {
    StopPerSec();
    AbstractPage::OnDismiss(destroyed);
    StopVictoryTween();
    _failStart = -1.0;
    // A loss mark left halfway would show half lit next time: it ends as the loss it stands for.
    if (failAni) {
        if (engine::AnimationState* state = failAni->GetState(failAni->defaultClip); state != nullptr && state->clip)
            failAni->Sample(failAni->defaultClip, state->clip->Length());
        if (auto* image = failAni->GetGameObject().GetComponent<engine::UIImage>())
            image->SetColor(engine::Color::White());
        failAni = {};
    }
}

} // namespace ZarnGUI
