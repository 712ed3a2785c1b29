// The dots of new avatars: on the avatar tab's entry, and on the profile entry of the hangar,
// which also lights while the general medal has just opened.
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/social/profile/avatar_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

void MarkMgr::RedPoint_EditAvatar(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(ProfileMgr::Get<AvatarProfile>()->GetNewAvatarCnt().count, MarkStatus::Default);
}

void MarkMgr::RedPoint_PersonProfile(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const std::int32_t medal = ProfileMgr::LocalUserProfile()->GeneralMedalOpen() ? 1 : 0;
    mark.ActiveTip(ProfileMgr::Get<AvatarProfile>()->GetNewAvatarCnt().count + medal, MarkStatus::Default);
}

} // namespace Zarn
