/*
 * Holds a coroutine until the profile reports a registered name, and for good when no play time is
 * left.
 */
#include "game/net/anti_addiction_mgr.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/net/anti_addiction_profile.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

engine::Routine AntiAddictionMgr::Check() {
    const auto profile = ProfileMgr::Get<AntiAddictionProfile>();
    if (!profile->Open() || profile->RealNameRegisted())
        co_return;
    ZarnGUI::PageMgr::ShowPopPage(kPageName);
    co_await engine::WaitUntil{[] { return ProfileMgr::Get<AntiAddictionProfile>()->RealNameRegisted(); }};
    // An adult gets past this, because the profile stores the largest float as the adult's play
    // time.
    if (ProfileMgr::Get<AntiAddictionProfile>()->LeftPlayTime() <= 0.0f)
        co_await engine::WaitUntil{[] { return false; }};
}

} // namespace Zarn
