/*
 * Shows a one-button notice with a countdown that closes itself. ShowWarnPage passes the seconds
 * as a double under "CountTime", and OnBringIn reads them back under the same key and type, taking
 * 0 if absent. OnFrame then subtracts the frame time while the page is shown, and Refresh renders
 * what is left.
 */
#include "game/world/territory/battle/pages/confirm_page_be_kickout.h"

#include "engine/scene/time.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <cmath>

namespace ZarnGUI {

void ConfirmPage_BeKickout::ShowWarnPage(float seconds) {
    PageParam param;
    param.Set("CountTime", engine::Value(static_cast<double>(seconds)));
    PageMgr::ShowPopPage(kPageName, &param);
}

void ConfirmPage_BeKickout::OnCreate() {
    _privateBtnNumProperty.SetValue(1);
    _privateCloseVisibleProperty.SetValue(true);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("Tip"));
    _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue("RemovedFromTeamTip"));
    _privateCenterBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("OK"));
}

void ConfirmPage_BeKickout::OnBringIn() {
    _secondsLeft = static_cast<float>(Param.TryGet<double>("CountTime", 0.0));
    Refresh();
}

void ConfirmPage_BeKickout::Refresh() {
    const auto whole = static_cast<std::int32_t>(std::ceil(_secondsLeft));
    // Rounding up keeps 1 on show until the time is up: 2.3 seconds left reads 3. The text is
    // rebuilt only when that whole number changes.
    if (whole == _lastShown)
        return;
    _privateSubMessageProperty.SetValue(Zarn::LanguageManager::GetValue(
        "RejoinCountDown", std::to_string(whole) + Zarn::LanguageManager::GetValue("s")));
    _lastShown = whole;
}

void ConfirmPage_BeKickout::OnFrame() {
    if (!Shown)
        return;
    _secondsLeft -= engine::Time::DeltaTime();
    if (_secondsLeft <= 0.0f) {
        OnTapClose();
        return;
    }
    Refresh();
}

} // namespace ZarnGUI
