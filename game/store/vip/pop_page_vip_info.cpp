/*
 * Shows the remaining VIP time, refreshed once a second from the profile, and hides the page when
 * none is left.
 */
#include "game/store/vip/pop_page_vip_info.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/store/vip/vip_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kPerSecond = "VipInfoLeftTime";

} // namespace

void PopPage_VipInfo::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("VipStatus"));
}

// The first tick has no delay, so it fills the text at once, or hides the page at once if the VIP
// time is already over.
void PopPage_VipInfo::OnBringIn() {
    CancelInvoke(kPerSecond);
    InvokeRepeating(kPerSecond, 0.0F, 1.0F, [this] { RefreshPerSecond(); });
}

void PopPage_VipInfo::RefreshPerSecond() {
    const auto vip = ProfileMgr::Get<VipProfile>();
    if (vip->GetLeftTime() > 0.0) {
        _privateLeftTimeProperty.SetValue(vip->GetLeftTimeStr());
        return;
    }
    // Exactly 0 seconds left counts as over. The timer stops before hiding, so no further tick
    // calls Hide again.
    CancelInvoke(kPerSecond);
    Hide(false);
}

void PopPage_VipInfo::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
