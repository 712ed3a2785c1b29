/*
 * Hands the nickname from TempData to the banner as a page parameter and builds the greeting from
 * it when the page comes in.
 */
#include "game/startup/login/welcome_page.h"

#include "game/data/local/temp_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void WelcomePage::Show() {
    if (!Zarn::TempData::Inst()->Has("SDKNickName"))
        return;
    auto param = PageParam::Hash("SDKNickName", Zarn::TempData::Inst()->Pop("SDKNickName"));
    PageMgr::ShowSurfacePage("WelcomePage", param.get());
}

void WelcomePage::OnBringIn() {
    engine::Value name;
    Param.TryGetValue("SDKNickName", name);
    _privateWelcomeTipProperty.SetValue(Zarn::LanguageManager::GetValue("WelcomeEnterGame", name));
}

// The 3.5 seconds count from the end of the bring-in, so the time the page takes to appear does
// not shorten the greeting.
void WelcomePage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // Owned by the page: a page destroyed before then takes its timer with it.
    Invoke("Sustain", sustain, [this] { Hide(true); });
}

} // namespace ZarnGUI
