/*
 * Chooses the stage of the medal ladder to show, fills the bar from the player's medals and runs
 * the bubble over it. Refresh sets the numbers and starts CheckBubble, which waits for levels and
 * popup pages to go, lays out the lines, then tries the half-way teaser and, failing that, the
 * claim bubble. The teaser hands over to the claim bubble through the callbacks of Fade.
 * isChecking stays set until those tweens are done, which keeps Refresh from starting a second
 * check meanwhile.
 */
#include "game/season/ladder/main_medal_ladder_context.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/battle/field/level3.h"
#include "game/chests/reward_content_item.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/startup/scenes/level1.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr float kBubbleLift = 16.0f;

std::shared_ptr<Zarn::LeagueMedalStageRewardCfgData> Stages() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::LeagueMedalStageRewardCfgData>();
}

/// A function-unlock guide waits: the four-a-side lesson is due and not yet done.
bool GuidePending() {
    return !Zarn::ProfileMgr::Get<Zarn::TutorialProfile>()->IsComplete(Zarn::TutorialStage::VS_4) &&
           Zarn::TutorialUtils::CheckLogic(Zarn::TutorialStage::VS_4);
}

} // namespace

// A stage with a reward to receive goes before the stage the medals lie in, and shows even at the
// top medal. Without one, the ladder hides on stage 1 and from TopMedal up.
void MainMedalLadderContext::Refresh() {
    const auto medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    const std::int32_t medal = medals->GetCurrentSeasonMedal();
    const std::int32_t stage = medals->GetMinStageHasReward();
    _privateCanReceiveProperty.SetValue(stage > 1);
    if (CanReceive()) {
        currentStage = stage;
        _privateVisibleProperty.SetValue(true);
    } else {
        currentStage = Stages()->GetStageByMedal(medal);
        _privateVisibleProperty.SetValue(currentStage > 1 && medal < Zarn::MedalProfile::TopMedal);
    }
    displayItemList = Stages()->GetDisplayRewardItemInStage(currentStage);
    // Returning here keeps front() and back() below off an empty list; the numbers of the stage
    // shown before stay as they were.
    if (!Visible() || displayItemList.empty()) {
        _privateVisibleProperty.SetValue(false);
        return;
    }
    // A pilot below the stage's first node sees the bar from no medals, so that his own count,
    // written beside it, lies on it.
    const std::int32_t first = displayItemList.front().needMedal;
    _privateMinMedalProperty.SetValue(medal < first ? 0 : first);
    // The order matters, as the lines below read these properties back. With nodes from 100 to
    // 300, 150 medals fill 50 / 200 = 0.25 of the bar; 500 medals are held to 300 and fill it,
    // while MyMedal still says 500.
    _privateMaxMedalProperty.SetValue(displayItemList.back().needMedal);
    _privateCurMedalProperty.SetValue(std::min(medal, MaxMedal()));
    _privateMyMedalProperty.SetValue(medal);
    const std::int32_t span = MaxMedal() - MinMedal();
    _privateProgressProperty.SetValue(
        span > 0 ? std::clamp(static_cast<float>(CurMedal() - MinMedal()) / static_cast<float>(span), 0.0f, 1.0f)
                 : 1.0f);
    if (!isChecking && GetGameObject().IsActiveInHierarchy())
        StartRoutine(CheckBubble());
}

void MainMedalLadderContext::GoToReceive() {
    // focusStage can be one past the shown stage, so it is capped at the highest rank.
    const auto param = PageParam::Hash(
        "focusRank", std::min(focusStage, Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->MaxRank()));
    PageMgr::ShowPopTabPage("PopPage_LeaderboardPage", "Leaderboard_MyRank", param.get());
}

void MainMedalLadderContext::CloseBubble() {
    _privateShowBubbleProperty.SetValue(false);
    Zarn::SGData::Put(DontShowRewardBubble, engine::Value(true));
}

void MainMedalLadderContext::OnDisabled() {
    StopAllRoutines();
    // The stopped routine can no longer clear the flag, and left set it would block the next check
    // from Refresh.
    isChecking = false;
}

engine::Routine MainMedalLadderContext::CheckBubble() {
    isChecking = true;
    _privateShowBubbleProperty.SetValue(false);
    while (Zarn::Level3::Exist() || Zarn::Level1::Exist())
        co_await engine::NextFrame{};
    while (PageMgr::AnyPopPageOn()) {
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{0.1f};
    if (totalWidth == 0.0f && ProgressRect)
        totalWidth = ProgressRect->GetRect().width;
    // Must come before either bubble: it reads the bar's current width, from which PosOnBar places
    // them.
    LayOutLines();
    if (!CheckHalfWay())
        PlaceClaimBubble();
    // A claim bubble ends the check once it has appeared; every other way ends it here.
    if (!ShowBubble() || BubbleAlpha() >= 1.0f)
        isChecking = false;
}

// Maps medals evenly onto the bar: for a range of 100 to 300 and a width of 400, 150 medals lie at
// 100. A stage without a span uses the middle rather than divide by zero.
float MainMedalLadderContext::PosOnBar(std::int32_t medal) const {
    const std::int32_t span = MaxMedal() - MinMedal();
    if (span <= 0)
        return totalWidth * 0.5f;
    return static_cast<float>(static_cast<double>(medal - MinMedal()) / span * totalWidth);
}

void MainMedalLadderContext::LayOutLines() {
    if (ProgressRect)
        totalWidth = ProgressRect->GetRect().width;
    int used = 0;
    // The first and last nodes are the bar's ends and get no line, so five nodes make three lines.
    // Written as i + 1 < size(), the test also holds for an empty list, where size() - 1 would
    // wrap round.
    for (std::size_t i = 1; i + 1 < displayItemList.size(); ++i) {
        while (_privateLineList.Count() <= used)
            _privateLineList.Add(std::make_shared<Zarn::ProgressDisperseLineContext>());
        const auto line = _privateLineList.GetItem(used++);
        line->SetIcon("Mask");
        line->SetAnchorPos({PosOnBar(displayItemList[i].needMedal), 0.0f});
        line->SetLineSize(lineSize);
    }
    PageHepler::RemoveMoreoutItem(used, &_privateLineList);
}

void MainMedalLadderContext::ShowReward(const Zarn::LeagueMedalStageRewardItem& node) {
    _privateBubbleAlphaProperty.SetValue(0.0f);
    // A gap above the strip, so that the bubble stands clear of the title under it.
    _privateBubblePosProperty.SetValue({PosOnBar(node.needMedal) + 8.0f, kBubbleLift});
    const Zarn::RewardContentItem reward{std::optional<std::string>(node.reward)};
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(reward));
    _privateAmtProperty.SetValue(reward.amount);
}

// Runs alpha and scale side by side for the same time. The start values are set at once and hold
// through the delay, so the delay of a fade-out is the time the bubble stays fully shown. The ease
// shapes the scale alone, and done hangs on that one tween so that it is not called for both.
void MainMedalLadderContext::Fade(float from, float to, float scaleFrom, float scaleTo, float seconds,
                                  engine::Ease ease, float delay, std::function<void()> done) {
    _privateBubbleAlphaProperty.SetValue(from);
    _privateBubbleScaleProperty.SetValue({scaleFrom, scaleFrom, scaleFrom});
    auto alpha = engine::Tweens::Between(from, to, seconds,
                                         [this](float value) { _privateBubbleAlphaProperty.SetValue(value); });
    alpha->SetDelay(delay).SetTarget(GetGameObject());
    auto scale = engine::Tweens::Between(scaleFrom, scaleTo, seconds, [this](float value) {
        _privateBubbleScaleProperty.SetValue({value, value, value});
    });
    scale->SetEase(ease).SetDelay(delay).SetTarget(GetGameObject());
    if (done)
        scale->OnComplete(std::move(done));
}

bool MainMedalLadderContext::CheckHalfWay() {
    if (!Zarn::SGData::PopBool("BackFromPVPBattle", false, Zarn::SGData::DataScope::Game))
        return false;
    if (CurMedal() >= MaxMedal())
        return false;
    const Zarn::LeagueMedalStageRewardItem* left = &displayItemList.front();
    const Zarn::LeagueMedalStageRewardItem* right = &displayItemList.back();
    for (const auto& node : displayItemList)
        if (node.needMedal < CurMedal())
            left = &node;
    for (const auto& node : displayItemList) {
        if (node.needMedal > CurMedal()) {
            right = &node;
            break;
        }
    }
    // More than half the way is needed: between nodes at 100 and 200, 150 medals show nothing and
    // 151 show the teaser. Below the first node, left and right are both that node, so 0 is
    // compared with a negative number and nothing shows.
    if (right->reward.empty() || (right->needMedal - left->needMedal) * 0.5 >= CurMedal() - left->needMedal)
        return false;
    _privateRewardTitleProperty.SetValue(Zarn::LanguageManager::GetValue("NextPhaseReward"));
    ShowReward(*right);
    _privateShowBubbleProperty.SetValue(true);
    Fade(0.0f, 1.0f, startScale, 1.0f, fadeInTime, scaleEase, 0.0f, [this] {
        Fade(1.0f, 0.0f, 1.0f, startScale, fadeOutTime, scaleEase, keepTime, [this] { PlaceClaimBubble(); });
    });
    return true;
}

void MainMedalLadderContext::PlaceClaimBubble() {
    const bool wanted = CanReceive() && !Zarn::SGData::GetBool(DontShowRewardBubble) && !GuidePending();
    _privateShowBubbleProperty.SetValue(wanted);
    if (!wanted) {
        isChecking = false;
        return;
    }
    _privateRewardTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ReceiveReward"));
    const auto medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    const auto found = std::ranges::find_if(displayItemList, [&](const Zarn::LeagueMedalStageRewardItem& node) {
        return medals->GetLadderStageState(node.stage, node.node) == Zarn::MedalProfile::NodeState::Claimable;
    });
    if (found == displayItemList.end()) {
        isChecking = false;
        return;
    }
    // The stage's last node leads to the next stage: on stage 4 ending at 300, a claimable node at
    // 300 gives 5, an earlier one 4.
    focusStage = currentStage + (found->needMedal == MaxMedal() ? 1 : 0);
    ShowReward(*found);
    Fade(0.0f, 1.0f, remindStartScale, 1.0f, remindTime, remindEase, 0.3f, [this] { isChecking = false; });
}

} // namespace ZarnGUI
