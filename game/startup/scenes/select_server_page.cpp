/*
 * Drives the server page: it turns the region's state into display properties and the player's
 * taps into page openings, an account switch or the entry into the game. Creation fills the notice
 * and loads the company settings that both link handlers read later, while each bring-in or
 * refresh reads the server state again. The region comes from the build rather than from a choice
 * made here. Entering stores that region, then runs StartAction once, then hides the page.
 */
#include "game/startup/scenes/select_server_page.h"

#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "game/audio/bgm_controller.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/login/pop_page_agreement.h"
#include "game/startup/scenes/server_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

namespace {

// Opens the web address in the browser; without one, or where no browser can be opened, the game
// shows the same text itself.
void OpenOrShow(const std::string& url, PopPage_Agreement::PageTyp form, const char* what) {
    if (!url.empty() && engine::DeviceInfo::OpenUrl(url))
        return;
    engine::Log::Info(std::string("showing the ") + what + " in the game");
    auto param = PageParam::Hash("PageType", static_cast<std::int32_t>(form));
    // param keeps owning the hash until the call returns; the page is only lent the pointer.
    PageMgr::ShowPopPage("PopPage_Agreement", param.get());
}

} // namespace

Zarn::ServerRegion SelectServerPage::GetSelectRegion() {
    return Zarn::GameConfigExtensions::IsChinaVersion() ? Zarn::ServerRegion::China : Zarn::ServerRegion::Global;
}

void SelectServerPage::OnCreate() {
    ShowTip();
}

void SelectServerPage::OnBringIn() {
    UpdatePage();
}

void SelectServerPage::OnRefresh() {
    UpdatePage();
}

void SelectServerPage::UpdatePage() {
    const Zarn::ServerRegion region = GetSelectRegion();
    const Zarn::ServerState state = Zarn::ServerMgr::Inst()->GetServerState(region);
    _privateFluencyIconProperty.SetValue(Zarn::UIDataUtils::GetFluencyIcon(state));
    // Only Fluent counts as open. With any other state the text falls to "ServerMaintain",
    // although OnTapEnterGame turns the player back for Maintain alone.
    _privateOpenProperty.SetValue(state == Zarn::ServerState::Fluent);
    _privateStateTextProperty.SetValue(
        Zarn::LanguageManager::GetValue(state == Zarn::ServerState::Fluent ? "ServerOpen" : "ServerMaintain"));
    _privateServerNameProperty.SetValue(Zarn::LocalizeUtils::GetServerName(region));
}

void SelectServerPage::ShowTip() {
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    const bool chinese = Zarn::GameConfigExtensions::IsAppStoreChina() || platform == Zarn::Platform::China ||
                         platform == Zarn::Platform::Official;
    _companyInfos = Zarn::CompanyInfos::Load();
    // Without company settings the notice is empty, but the CADPA button below still follows the
    // platform alone.
    _privateTipProperty.SetValue(chinese && _companyInfos ? _companyInfos->PublishNotice : std::string());
    _privateCADPAVisibleProperty.SetValue(chinese);
}

void SelectServerPage::ClickAgreement() {
    // Missing settings become an empty address, which sends OpenOrShow straight to the in-game
    // page.
    OpenOrShow(_companyInfos ? _companyInfos->AgreementInfoUrl() : std::string(), PopPage_Agreement::PageTyp::Agreement,
               "user agreement");
}

void SelectServerPage::ClickPolicy() {
    OpenOrShow(_companyInfos ? _companyInfos->PolicyInfoUrl() : std::string(), PopPage_Agreement::PageTyp::Privacy,
               "privacy notice");
}

void SelectServerPage::OnTapEnterGame() {
    if (Zarn::BGMController::Exist())
        Zarn::BGMController::Inst()->FadeOut();
    const Zarn::ServerRegion region = GetSelectRegion();
    if (Zarn::ServerMgr::Inst()->GetServerState(region) == Zarn::ServerState::Maintain) {
        Zarn::LoginHelper::ShowMaintainQuitPage();
        // Leaves before the region is stored and keeps StartAction, so a later tap can still
        // enter.
        return;
    }
    // The region is set in the configuration and in the preferences before the action runs, so the
    // next step already finds it there.
    Zarn::GameConfig::SetRegion(region);
    Zarn::SelectedRegionMgr::SetSelectedRegion(region);
    if (StartAction) {
        // Moved out and cleared before the call: a second tap finds nothing to run, and an action
        // that sets a new StartAction does not have it wiped afterwards.
        auto action = std::move(StartAction);
        StartAction = nullptr;
        action();
    }
    Hide(false);
}

void SelectServerPage::OnTapChangeServer() {
    PageMgr::ShowPopPage("PopPage_SelectServer");
}

void SelectServerPage::OnTapChangeAccount() {
    Zarn::Utils::SwitchAccount();
}

void SelectServerPage::OnTapCADPA() {
    // Passed as a bare number under the same "PageType" key that OpenOrShow fills from PageTyp, so
    // renumbering that enum affects this call too.
    auto param = PageParam::Hash("PageType", 4);
    PageMgr::ShowPopPage("PopPage_Agreement", param.get());
}

} // namespace ZarnGUI
