/*
 * Fills the two share tabs and acts on their one button. ActivityShareBase holds the shared flow:
 * bringing the tab in runs the tab's own Refresh, a profile update runs only its RefreshState, and
 * both end in ShowProgress, which writes the state, progress and caption together. OnTapGo later
 * reads that stored state back, so a tap acts on what was last shown rather than on a fresh look
 * at the record. The daily tab pays a constant reward for one share, while the festival tab takes
 * target, texts and reward from the open period of its table.
 */
#include "game/activities/reward_tasks/activity_share.h"

#include "engine/math/vector.h"
#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/activities/reward_tasks/festival_share_cfg_data.h"
#include "game/activities/reward_tasks/share_profiles.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/platform/social/share_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::RewardTaskState;

/// What the daily share pays, whatever the server's table says: the page always shows it.
constexpr const char* kDailyShareReward = "R-JB:100";

} // namespace

void ActivityShareBase::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

// Availability is read again each time the tab is brought in, and set before Refresh fills the
// rest.
void ActivityShareBase::OnBringIn() {
    _privateCanShareProperty.SetValue(Zarn::ShareMgr::Available());
    Refresh();
}

void ActivityShareBase::OnProfileUpdated() {
    RefreshState();
}

// The bar is done / target held within 0 to 1, so 2 of 5 gives 0.4. A target of 0 or less counts
// as a full bar, which also avoids dividing by zero. The ratio text takes both numbers as given,
// so callers cap `done` themselves.
void ActivityShareBase::ShowProgress(RewardTaskState state, std::int32_t done, std::int32_t target) {
    _privateStateProperty.SetValue(static_cast<std::int32_t>(state));
    const float progress = target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1.0f;
    _privateProgressProperty.SetValue(std::clamp(progress, 0.0f, 1.0f));
    _privateProgressStrProperty.SetValue(Zarn::NumberText::Ratio(done, target));
    _privateCanReceiveProperty.SetValue(state == RewardTaskState::CanReceive);
    // Each state other than CanReceive and Received falls to the Go caption.
    const char* caption = state == RewardTaskState::CanReceive ? "Claim"
                          : state == RewardTaskState::Received ? "Received"
                                                               : "OAShareGo";
    _privateBtnTextProperty.SetValue(Zarn::LanguageManager::GetValue(caption));
}

void ActivityShareBase::OnTapGo() {
    switch (static_cast<RewardTaskState>(State())) {
    case RewardTaskState::CanReceive:
        Receive();
        return;
    case RewardTaskState::Unfinish:
        if (!Zarn::ShareMgr::Available()) {
            TipsMgr::Inst()->Create("OAShareUnavailable", engine::Color::Red());
            return;
        }
        PageHepler::HideMapPage();
        // Inst() is reached only once Exist() has confirmed the camera, so leaving works without
        // one too.
        if (Zarn::CameraCloseUp::Exist())
            Zarn::CameraCloseUp::Inst()->Action(false);
        Zarn::ActivityManager::CloseOAPage(false);
        return;
    default:
        return;
    }
}

void Activity_DailyShare::OnCreate() {
    // The base must still run, or the tab would not follow the user profile. The rewards are
    // filled here and not in Refresh because their text is constant.
    ActivityShareBase::OnCreate();
    Zarn::ActivityManager::GetActivityRewardModel(std::string(kDailyShareReward), _privateRewardList);
}

void Activity_DailyShare::Refresh() {
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::DailyShare));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes("DailyShare"));
    RefreshState();
}

void Activity_DailyShare::RefreshState() {
    const auto record = Zarn::ProfileMgr::Get<Zarn::DailyShareProfile>();
    // The count is capped at the target of 1, so three shares today still read as 1 of 1.
    ShowProgress(record->GetActivePeriodTaskState(), std::min(record->GetTodaySharedCount(), 1), 1);
}

void Activity_DailyShare::Receive() {
    Zarn::ProfileMgr::Get<Zarn::DailyShareProfile>()->ReceiveActivePeriodReward();
}

void Activity_FestivalShare::Refresh() {
    const auto period =
        Zarn::CfgDataCollection::Get<Zarn::FestivalShareCfgData>()->GetActivePeriod(Zarn::ActivityManager::Now());
    if (period == nullptr)
        return;
    // Dates, description and rewards are rebuilt only when the period's id changes; in the same
    // period only the state below is recomputed.
    if (period->id != lastId) {
        _privateTimeProperty.SetValue(
            Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::FestivalShare));
        _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes(period->tag));
        Zarn::ActivityManager::GetActivityRewardModel(period->reward, _privateRewardList);
        lastId = period->id;
    }
    RefreshState();
}

void Activity_FestivalShare::RefreshState() {
    // The period is looked up again because a profile update gets here without passing through
    // Refresh. With none open, what was last shown stays.
    const auto period =
        Zarn::CfgDataCollection::Get<Zarn::FestivalShareCfgData>()->GetActivePeriod(Zarn::ActivityManager::Now());
    if (period == nullptr)
        return;
    const auto record = Zarn::ProfileMgr::Get<Zarn::FestivalShareProfile>();
    const std::int32_t target = period->targetCount;
    ShowProgress(record->GetActivePeriodTaskState(), std::min(record->GetTodaySharedCount(), target), target);
}

void Activity_FestivalShare::Receive() {
    Zarn::ProfileMgr::Get<Zarn::FestivalShareProfile>()->ReceiveActivePeriodReward();
}

} // namespace ZarnGUI
