// The sign-in's mark: today's day of whichever of the newcomer's days and the weekly sign-in runs.
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

void MarkMgr::RedPoint_SignIn(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const auto newcomer = ProfileMgr::Get<RegisterRewardProfile>();
    const bool due = newcomer->IsOpenDailyLoginReward() ? !ProfileMgr::Get<SignInRewardProfile>()->HasReceivedToday()
                                                        : !newcomer->HasReceivedToday();
    mark.ActiveTip(due, MarkStatus::Default);
}

} // namespace Zarn
