/*
 * Fills the achievement page with one row per group the profile has an achievement to show for,
 * and lets a row claim its reward. Refresh walks the groups of the table, has SetInfo turn the
 * group's achievement into the row's bound properties, and then scrolls to the first claimable
 * row. Click sends the claim to the server without touching the row; the row changes when Refresh
 * runs again.
 */
#include "game/missions/tasks/daily_task_achievement.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/achievement_profile.h"
#include "game/net/client.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr const char* kTotalTime = "TotalTime";
constexpr std::int32_t kSecondsPerHour = 3600;
constexpr float kFocusDelay = 0.2f;
constexpr float kFocusSeconds = 1.0f;

std::shared_ptr<Zarn::AchievementProfile> Profile() {
    return Zarn::ProfileMgr::Get<Zarn::AchievementProfile>();
}

} // namespace

// CalcAchievementDetail comes first, since it supplies the state, target, count and progress used
// below. The texts, progress and stars are set from these for any state, and the branches at the
// end then override some of them. The state is returned so that Refresh can find the first
// claimable row.
Zarn::AchievementState AchievenmentContext::SetInfo(const Zarn::Achievement& achievement) {
    Zarn::AchievementState state{};
    std::int32_t target = 0;
    std::int32_t current = 0;
    float progress = 0.0f;
    Profile()->CalcAchievementDetail(achievement.id, state, target, current, progress);
    AchievementTag = achievement.tag;
    _condition = achievement.condition;
    AchievementId = achievement.id;

    _privateItemNameProperty.SetValue(Zarn::LocalizeUtils::GetAchievementName(achievement.tag));
    _privateRewardProperty.SetValue(achievement.reward);
    _privateProgressProperty.SetValue(progress);
    _privateStarNumProperty.SetValue(static_cast<float>(Profile()->GetStarNum(achievement.tag)));
    _isLastOne = Zarn::CfgDataCollection::Get<Zarn::AchievementCfgData>()->IsLastAchievementWithSameTag(achievement.id);
    // This group is counted in seconds but shown in hours by integer division, which drops a
    // started hour: 9000 of 36000 seconds gives 2 of 10, and the description also gets 10.
    if (achievement.tag == kTotalTime) {
        _privateProgressTextProperty.SetValue(
            Zarn::NumberText::Ratio(current / kSecondsPerHour, target / kSecondsPerHour));
        const engine::Value hours(target / kSecondsPerHour);
        _privateDescProperty.SetValue(Zarn::LocalizeUtils::GetAchievementDesc(achievement.tag, {&hours, 1}));
    } else {
        _privateProgressTextProperty.SetValue(Zarn::NumberText::Ratio(current, target));
        const engine::Value condition(achievement.condition);
        _privateDescProperty.SetValue(Zarn::LocalizeUtils::GetAchievementDesc(achievement.tag, {&condition, 1}));
    }
    // Completed needs both tests: a received achievement that is not the last of its group falls
    // to the final branch and looks under way.
    if (state == Zarn::AchievementState::Received && _isLastOne) {
        _privateProgressTextProperty.SetValue(Zarn::LanguageManager::GetValue("AchievementCompleted"));
        _privateCanReceiveRewardProperty.SetValue(false);
        _privateAchievementCompletedProperty.SetValue(true);
        _privateProgressVisibleProperty.SetValue(false);
        _privateFillIconProperty.SetValue(AchievementForeground_Completed);
        _privateStarNumProperty.SetValue(3.0f);
    } else if (state == Zarn::AchievementState::WaitReceive) {
        _privateCanReceiveRewardProperty.SetValue(true);
        _privateAchievementCompletedProperty.SetValue(false);
        _privateProgressVisibleProperty.SetValue(false);
        _privateFillIconProperty.SetValue(AchievementForeground_WaitReceive);
        if (_isLastOne)
            _privateStarNumProperty.SetValue(3.0f);
    } else {
        _privateCanReceiveRewardProperty.SetValue(false);
        _privateAchievementCompletedProperty.SetValue(false);
        _privateProgressVisibleProperty.SetValue(true);
        _privateFillIconProperty.SetValue(AchievementForeground_Underway);
    }
    return state;
}

void AchievenmentContext::Click() {
    if (!CanReceiveReward())
        return;
    // Copied before the request, because a Refresh may refill this row with another achievement
    // before the reply arrives; the callback holds the copies and not the row.
    const std::int32_t reward = Reward();
    const engine::Vector3 from = RewardPos;
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::AchievementProfile::ReceiveAchievement(AchievementId), [reward, from](const Zarn::JsonRPCResult&) {
            TipsMgr::Inst()->CreateRewardTip("RW_Icon_Diamond", "+" + std::to_string(reward), from, {});
        });
}

void DailyTask_Achievement::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void DailyTask_Achievement::OnBringIn() {
    Refresh();
}

void DailyTask_Achievement::OnProfileUpdated() {
    Refresh();
}

void DailyTask_Achievement::Refresh() {
    if (!StandardModel)
        return;
    Zarn::Collection<AchievenmentContext>& rows = StandardModel->AchievenmentItemList();
    const auto table = Zarn::CfgDataCollection::Get<Zarn::AchievementCfgData>();
    const auto profile = Profile();
    int index = 0;
    int focus = -1;
    const engine::Vector3 here = GetTransform().GetPosition();
    for (const std::string& tag : table->GetAllAchievementTag()) {
        const Zarn::Achievement* achievement = profile->GetAchievement(tag);
        if (achievement == nullptr)
            continue;
        auto item = Zarn::UIBindingHelper::GetItem(index, rows);
        item->RewardPos = here;
        // SetInfo has to stay on the left of &&, where it runs for each row even after the focus
        // is found. Swapped, the rows after the first claimable one would not be filled.
        if (item->SetInfo(*achievement) == Zarn::AchievementState::WaitReceive && focus == -1)
            focus = index;
        ++index;
    }
    StandardModel->SetHasItems(index > 0);
    if (focus < 0 || !scrollRect || !GetGameObject().IsActiveInHierarchy())
        return;
    const int count = std::max(index, 1);
    // The first row maps to 1 and the last to 0: with 5 rows, focus 1 gives 0.75. A single row
    // takes 1, which avoids 0 / 0.
    const float normalized = count > 1 ? 1.0f - static_cast<float>(focus) / static_cast<float>(count - 1) : 1.0f;
    engine::Ref<engine::ScrollRect> view = scrollRect;
    // The scroll runs later and over time, so the lambdas hold a reference to the scroll view
    // instead of the page and test it before use.
    Invoke("Focus", kFocusDelay, [view, normalized] {
        if (!view)
            return;
        engine::Tweens::To<float>([view] { return view ? view->GetVerticalNormalizedPosition() : 1.0f; },
                                  [view](const float& value) {
                                      if (view)
                                          view->SetVerticalNormalizedPosition(value);
                                  },
                                  normalized, kFocusSeconds)
            ->SetTarget(*view);
    });
}

} // namespace ZarnGUI
