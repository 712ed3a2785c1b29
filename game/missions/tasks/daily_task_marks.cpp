// The red dots of the daily task page: what waits to be claimed today and the achievements
// reached, together on the page's entry.
#include "game/chests/daily/free_chest_profile.h"
#include "game/chests/daily/pvp_bonus_pkg_profile.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/tasks/achievement_profile.h"
#include "game/missions/tasks/common_task_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {
namespace {

// Both the combined dot and the tasks dot count through here, so a new kind of daily reward added
// to GetDailyRewardCnt reaches the two together.
std::int32_t TaskCount() {
    return ProfileMgr::Get<CommonTaskProfile>()->GetCanReceiveTaskCount() + MarkMgr::GetDailyRewardCnt();
}

std::int32_t AchievementCount() {
    return ProfileMgr::Get<AchievementProfile>()->GetWaitReceiveAchiCnt();
}

void Show(IMark& mark, std::int32_t count) {
    mark.ActiveTip(count, MarkStatus::Default);
}

} // namespace

std::int32_t MarkMgr::GetDailyRewardCnt() {
    std::int32_t count = 0;
    const auto free = ProfileMgr::Get<FreeChestProfile>();
    // The && binds tighter than the ?:, so the whole condition picks 1 or 0: several free chests
    // waiting at once still add one.
    count += free->IsInFreeChestDay() && free->AnyChestCanReceive() ? 1 : 0;
    count += ProfileMgr::Get<ScoreChestProfile>()->CanReceive() ? 1 : 0;
    // The package is looked at only while the PvP feature is open. With it open and all three
    // kinds of reward waiting the result is 3, its highest value.
    if (GameFuncMgr::IsPvp1Opened())
        count += ProfileMgr::Get<PvpBonusPkgProfile>()->GetCurrentBonusState() == PvpBonusPkgState::WaitReceive ? 1 : 0;
    return count;
}

// Two claimable tasks, one daily reward and three achievements show as 6. While the feature is
// closed the mark is left as it was, not set to zero.
void MarkMgr::RedPoint_TaskAndAchievement(IMark& mark) {
    if (MarkSkipFlag(mark) || !GameFuncMgr::IsDailyTaskOpend())
        return;
    Show(mark, TaskCount() + AchievementCount());
}

void MarkMgr::RedPoint_DailyTask(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    Show(mark, TaskCount());
}

void MarkMgr::RedPoint_Achievement(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    Show(mark, AchievementCount());
}

} // namespace Zarn
