/*
 * Backs the main settings tab: it copies stored settings and account state into bound properties
 * and turns taps into setting changes, dialogs or other pages. OnBringIn reads everything afresh
 * except the device-link control, which OnCreate decides once from the platform. While the tab is
 * shown it listens for a successful account binding, and OnDismiss takes that listener off again.
 * The music and sound taps also share two counters that together unlock the intranet debugging
 * switch.
 */
#include "game/hangar/settings/setting_settings.h"

#include "engine/device/preferences.h"
#include "game/core/base/messenger.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/platform/debug/cli_debug.h"
#include "game/startup/login/login_helper.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

/// The agreement page's form that carries an account deletion on.
constexpr std::int32_t kUnregisterAccountForm = 5;

std::string CurrentLanguageName() {
    for (const auto& [language, name] : Zarn::LanguageManager::SupportedLanguages())
        if (language == Zarn::LanguageManager::CurrentLanguage)
            return name;
    // A current language outside the supported list gives an empty name, so the label is blank.
    return {};
}

} // namespace

void Setting_Settings::OnCreate() {
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    _privateDeviceLinkVisibleProperty.SetValue(platform == Zarn::Platform::Amazon ||
                                               platform == Zarn::Platform::Overseas);
}

void Setting_Settings::OnBringIn() {
    UpdateBidingButton();
    _privateMusicOnProperty.SetValue(Zarn::LocalSettings::MusicOn());
    _privateSoundOnProperty.SetValue(Zarn::LocalSettings::SoundOn());
    _privateLanguageProperty.SetValue(CurrentLanguageName());
    // The flag keeps a second bring-in without a dismissal between from adding the listener twice,
    // and lets OnDismiss remove it just once.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("BindAccountSuccess", {this, &Setting_Settings::OnBindAccountSuccess});
        _listening = true;
    }
}

void Setting_Settings::OnDismiss(bool destroyed) {
    if (_listening) {
        // The listener points at this page; left registered, a later message would reach a page
        // that may be destroyed.
        Zarn::Messenger<>::RemoveListener("BindAccountSuccess", {this, &Setting_Settings::OnBindAccountSuccess});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void Setting_Settings::UpdateBidingButton() {
    _privateNeedBindAccountProperty.SetValue(Zarn::Utils::NeedBindAccount());
    // Switching accounts is offered when the login is not a guest's and "BindAccNow" is not set; a
    // missing flag counts as false, so a non-guest sees the control by default.
    _privateLogoutVisibleProperty.SetValue(Zarn::AccountLoginTypeMgr::GetLoginType() != Zarn::AccountLoginType::Guest &&
                                           !Zarn::SGData::GetBool("BindAccNow", false, Zarn::SGData::DataScope::Game));
    _privatePermissionVisibleProperty.SetValue(true);
}

void Setting_Settings::UpdateShownBidingButton() {
    // The cast also covers the case of no such page being up: the result is null and nothing is
    // refreshed.
    if (auto* tab = dynamic_cast<Setting_Settings*>(PageMgr::GetExistedPage("Setting_Settings")))
        tab->UpdateBidingButton();
}

void Setting_Settings::ClickMusic() {
    const bool on = !Zarn::LocalSettings::MusicOn();
    Zarn::LocalSettings::SetMusicOn(on);
    _privateMusicOnProperty.SetValue(on);
    // Music taps count only while the sound counter stands at exactly 5. Sound tapped five times
    // and music three times gives 5 and 3, which switches; a fourth music tap makes 4 and does
    // nothing more.
    if (tapSoundCnt != kDebugSoundTaps)
        return;
    if (++tapMusicCnt == kDebugMusicTaps)
        SwitchIntranetDebug();
}

void Setting_Settings::ClickSound() {
    const bool on = !Zarn::LocalSettings::SoundOn();
    Zarn::LocalSettings::SetSoundOn(on);
    _privateSoundOnProperty.SetValue(on);
    // Each sound tap restarts the music count, so the three music taps must follow the fifth sound
    // tap with no sound tap between them.
    tapMusicCnt = 0;
    ++tapSoundCnt;
}

void Setting_Settings::SwitchIntranetDebug() {
    Zarn::SGData::Put("#SettingDebug", engine::Value(true));
    // A missing key reads as 0, that is off, so the first switch turns debugging on.
    const bool wasOn = engine::Preferences::GetInt(kIntranetDebugKey, 0) == 1;
    engine::Preferences::SetInt(kIntranetDebugKey, wasOn ? 0 : 1);
    engine::Preferences::Save();
    // The stored flag has changed by now whether or not a console exists; a console that is up is
    // brought into line at once.
    if (Zarn::CLI::CLIDebug* console = Zarn::CLI::CLIDebug::Find()) {
        if (wasOn)
            console->Uninit();
        else
            console->InitIntranetDebug();
    }
    // The flag wasOn holds the state before the switch, so true announces that debugging is now
    // off.
    TipsMgr::Inst()->Create(wasOn ? "内网调试已关闭" : "内网调试已打开", engine::Color::Clear());
}

void Setting_Settings::ClickChangeName() {
    PageMgr::ShowPopPage("Setting_ChangeNamePage");
}

void Setting_Settings::ClickLanguage() {
    // On this channel the button does nothing, so the language tab cannot be reached from here.
    if (Zarn::GameConfigExtensions::IsOppoChannel())
        return;
    if (ParentPage)
        ParentPage->ShowTabPage("Setting_Language", nullptr);
}

void Setting_Settings::ClickCredit() {
    PageMgr::ShowPopPage("PopPage_CreditPage");
}

void Setting_Settings::ClickTutorial() {
    Zarn::TutorialMgr::Inst()->LearnHowToFight();
}

// This name differs from OnTapLogOut by one capital letter, yet it leads to account deletion; take
// care when binding either command.
void Setting_Settings::OnTapLogout() {
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const std::string message =
        Zarn::LanguageManager::GetValue("DeleteAccountDetails", user.UserAlias(), user.PlayerTag(), user.Level());
    // Confirming does not delete anything here. It only opens the agreement page with form 5,
    // where the deletion goes on.
    DialogPage::Show("DeleteAccount", message, "", "Cancel", {}, "DeleteAccountConditions", DialogPage::Handler([] {
                         auto param = PageParam::Hash("PageType", kUnregisterAccountForm);
                         PageMgr::ShowPopPage("PopPage_Agreement", param.get());
                     }),
                     true, true);
}

void Setting_Settings::OnTapLogOut() {
    Zarn::Utils::SwitchAccount();
}

void Setting_Settings::OnTapCommonUserGuideTitle() {
    // Without a PageType parameter the same page opens in its plain form, not the deletion one.
    PageMgr::ShowPopPage("PopPage_Agreement");
}

void Setting_Settings::OnTapPrivacySettings() {
    if (ParentPage)
        ParentPage->ShowTabPage("Setting_Privacy", nullptr);
}

void Setting_Settings::ClickDeviceLink() {
    if (ParentPage)
        ParentPage->ShowTabPage("Setting_DeviceLink", nullptr);
}

void Setting_Settings::OnTapBinding() {
    Zarn::LoginHelper::ShowBindingPage();
}

} // namespace ZarnGUI
