/*
 * Chooses how the player signs in and carries the answer through to the login scene. PlatformCheck
 * is the entry: it passes the agreement gate, then takes the channel service, a remembered session
 * or the login page. SessionLogin and ThirdPartLogin handle the service's answer alike: failure
 * first, then an account awaiting deletion, and only then storing the identity. The identity must
 * be stored before the scene is told of the success.
 */
#include "game/startup/login/login_helper.h"

#include "engine/base/log.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/temp_data.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/server_state_checker.h"
#include "game/platform/social/channel_sdk_social_manager.h"
#include "game/startup/login/user_agreement_mgr.h"
#include "game/startup/scenes/level1.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <memory>

namespace Zarn {

namespace {

// A successful answer whose user id is longer than this is treated as an account awaiting
// deletion: 32 characters log in, 33 bring up the confirmation dialog.
constexpr std::size_t kPendingDeletionLength = 32;

void ShowLoginPage() {
    ZarnGUI::PageMgr::ShowPopPage("PopPage_AccountLogin");
}

} // namespace

UserAccountMgr& LoginHelper::UserAccountMgr() {
    return Zarn::UserAccountMgr::Get();
}

bool LoginHelper::ShowAccountLoginTip() {
    return GameConfigExtensions::HasAccountInfo() && !UserAgreementMgr::ConfirmAccountLoginTip();
}

// The order matters: until the agreement tip is confirmed no sign-in starts, and the channel
// service of China builds comes before the stored login type is looked at. The method ends after
// showing the agreement page, so signing in needs another call.
void LoginHelper::PlatformCheck() {
    if (ShowAccountLoginTip()) {
        auto param = ZarnGUI::PageParam::Hash("PageType", 7);
        ZarnGUI::PageMgr::ShowPopPage("PopPage_Agreement", param.get());
        return;
    }
    if (GameConfig::GetPlatform() == Platform::China && !GameConfigExtensions::IsLocalChannel()) {
        ChannelSdkLogin();
        return;
    }
    const AccountLoginType type = AccountLoginTypeMgr::GetLoginType();
    engine::Log::Info("loginType: " + std::string(AccountLoginTypeName(type)));
    switch (type) {
    case AccountLoginType::Official:
        // An absent session and an empty one are treated alike, and both lead to the login page.
        if (const auto session = OfficialAccountRemeber::GetSession(); session && !session->empty()) {
            // Not a revoking login: an account awaiting deletion must first be confirmed by the
            // player. On failure the remembered account is cleared before the page opens.
            SessionLogin(*session, false, [] {
                ZarnGUI::TipsMgr::Inst()->Create("LoginFailed", engine::Color::Clear());
                OfficialAccountRemeber::Clear();
                ShowLoginPage();
            });
            return;
        }
        ShowLoginPage();
        return;
    case AccountLoginType::Facebook:
    case AccountLoginType::WeChat:
    case AccountLoginType::QQ:
        // These sign in through a phone's share kit, which a desktop does not have: the account page
        // is shown, where the player signs in by mail or as a guest.
        ShowLoginPage();
        return;
    default:
        // Guest, and the types whose sign-in only a phone kit gives (Apple, Google Play, Amazon,
        // a channel SDK): the login page, so the scene never waits with no page.
        ShowLoginPage();
        return;
    }
}

void LoginHelper::ChannelSdkLogin() {
    if (!ServerStateChecker::Inst()->GetState("ChannelSdk", false).first) {
        ShowMaintainQuitPage();
        return;
    }
    // Retry goes back to PlatformCheck rather than straight to the channel, so the agreement and
    // the service state are checked again. The lambda captures nothing and is copied into the
    // callbacks below, which can run after this method has returned.
    auto retry = [](const char* message) {
        ZarnGUI::DialogPage::Show("Tip", message, "", "Retry", [] { PlatformCheck(); }, false, false);
    };
    ChannelSdkSocialManager::Inst()->Authenticate("", [retry](bool success, const std::string& text) {
        if (!success) {
            retry(text == "CODE_REAL_NAME_REG_FAILED" ? "UnverifiedTip" : "LoginFailed");
            return;
        }
        // Stored before the account service answers, so the type stays SDK even if the login below
        // fails.
        AccountLoginTypeMgr::SetLoginType(AccountLoginType::SDK);
        ThirdPartLogin(
            text, GameConfig::ChannelId(), true, false, [retry] { retry("LoginFailed"); },
            [] { CallLevel1AccountLoginSuccess(); });
    });
}

// Logs in with a session token; failure may be empty. For an account awaiting deletion nothing is
// stored: the player either quits or confirms, and confirming repeats the same login with revoke
// set to true.
void LoginHelper::SessionLogin(const std::string& sessionToken, bool revoke, Action failure) {
    UserAccountMgr().LoginWithSession(sessionToken, revoke, [sessionToken, failure](const AccountResult& result) {
        if (!result.Success()) {
            if (failure)
                failure();
            return;
        }
        if (result.userId.size() > kPendingDeletionLength) {
            ZarnGUI::DialogPage::Show(
                "Tip", "RevokeDeleteAccountConfirmMsg", "", "Quit", [] { Utils::QuitGame(); }, "Login",
                [sessionToken, failure] { SessionLogin(sessionToken, true, failure); }, false, false);
            return;
        }
        // An answer may lack a new session or user name; the remembered one is then kept instead
        // of being overwritten with an empty text.
        if (!result.session.empty())
            OfficialAccountRemeber::RememberSession(result.session);
        if (!result.username.empty())
            OfficialAccountRemeber::RememberUserName(result.username);
        AccountLoginTypeMgr::SetLoginType(AccountLoginType::Official);
        // Read back from the remembered name, so it must follow RememberUserName; if the answer
        // had no name, the earlier one is used.
        TempData::Inst()->Put("SDKNickName", engine::Value(OfficialAccountRemeber::GetUserName()));
        Identifys::SetUserId(result.userId);
        CallLevel1AccountLoginSuccess();
    });
}

// Same course as SessionLogin, but the caller decides what success does, and either action may be
// empty. The confirmation dialog keeps copies of all arguments, because the player may answer long
// after this call has ended.
void LoginHelper::ThirdPartLogin(const std::string& accountId, const std::string& thirdPart,
                                 bool thirdPartAccountAsUserId, bool revoke, Action failure, Action success) {
    UserAccountMgr().ThirdPartLogin(
        accountId, thirdPart, thirdPartAccountAsUserId, revoke,
        [accountId, thirdPart, thirdPartAccountAsUserId, failure, success](const AccountResult& result) {
            if (!result.Success()) {
                if (failure)
                    failure();
                return;
            }
            if (result.userId.size() > kPendingDeletionLength) {
                ZarnGUI::DialogPage::Show(
                    "Tip", "RevokeDeleteAccountConfirmMsg", "", "Quit", [] { Utils::QuitGame(); }, "Login",
                    [=] { ThirdPartLogin(accountId, thirdPart, thirdPartAccountAsUserId, true, failure, success); },
                    false, false);
                return;
            }
            Identifys::SetThirdPartAccountId(thirdPart, accountId);
            Identifys::SetUserId(result.userId);
            if (success)
                success();
        });
}

void LoginHelper::CallLevel1AccountLoginSuccess() {
    // Does nothing outside the login scene, so pages that are also used elsewhere can call it
    // unconditionally.
    if (Level1::Exist())
        Level1::Inst()->AccountLoginSuccess();
}

void LoginHelper::ShowAccountLoginPage() {
    if (Level1::Exist())
        ShowLoginPage();
}

void LoginHelper::ShowAccountLoginPageWhenNoneUp() {
    // The login page is in the list itself, so it is not opened a second time over one already
    // showing.
    static constexpr const char* kAccountPages[] = {
        "PopPage_AccountLogin",      "PopPage_AccountBinding", "PopPage_AccountBindingTips",  "PopPage_MailSignUp",
        "PopPage_MailResetPassword", "PopPage_MailAccountTip", "PopPage_AccountRegistration", "ConfirmPage"};
    for (const char* name : kAccountPages) {
        // A page that is on its way out does not count as up, so a page can hide itself and then
        // call this.
        const ZarnGUI::AbstractPage* page = ZarnGUI::PageMgr::GetExistedPage(name);
        if (page != nullptr && page->Shown && !page->Dismissing())
            return;
    }
    ShowAccountLoginPage();
}

void LoginHelper::ShowBindingPage() {
    // Tells the page that it is opened to bind the current account; China builds bind through the
    // registration page.
    auto param = ZarnGUI::PageParam::Hash("isBindingAccount", true);
    ZarnGUI::PageMgr::ShowPopPage(
        GameConfigExtensions::IsChinaVersion() ? "PopPage_AccountRegistration" : "PopPage_AccountBinding", param.get());
}

void LoginHelper::ShowMaintainQuitPage() {
    ZarnGUI::DialogPage::Show("Tip", "QuitGameNotice", "", "QuitGame", [] { Utils::QuitGame(); }, false, false);
}

} // namespace Zarn
