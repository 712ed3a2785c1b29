/*
 * Logs the player in by name and password, as a guest by device id, or through a Google sign-in.
 * The first way runs through LoginInternal, the other two through LoginHelper::ThirdPartLogin and
 * EndThirdPartLogin. All three share _isCcommunication, which goes up just before the request and
 * makes further login taps return. Answers can arrive after the page has gone, so the callbacks
 * test a Ref to it first. Login type and nickname are stored before control passes to the next
 * page or into the game.
 */
#include "game/startup/login/pop_page_account_login.h"

#include "game/core/data/regex_pools.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/temp_data.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/server_state_checker.h"
#include "game/startup/login/account_login_mgr.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

// The longest user id that counts as an ordinary login: an id of 32 characters goes straight
// through, one of 33 opens the dialog that offers to revoke the deletion.
constexpr std::size_t kPendingDeletionLength = 32;

bool AccountInfoPlatform() {
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    return platform == Zarn::Platform::AppStore || platform == Zarn::Platform::GooglePlay ||
           platform == Zarn::Platform::Amazon;
}

} // namespace

void PopPage_AccountLogin::OnCreate() {
    // With nothing remembered, the name field keeps the value it has.
    if (const std::string remembered = Zarn::OfficialAccountRemeber::GetUserName(); !remembered.empty())
        _privateUserNameProperty.SetValue(remembered);
    _privateSilenceProperty.SetValue(true);
}

void PopPage_AccountLogin::OnBringIn() {
    _privateGuestVisibleProperty.SetValue(GuestEnable);
    // The share kit's WeChat and QQ logins only exist on the Official platform's phones.
    _privateWechatVisibleProperty.SetValue(false);
    _privateQQVisibleProperty.SetValue(false);
    // This flag decides more than the input check: it also picks the login call and the pages for
    // sign-up and password reset.
    _privateUserNameIsPhoneProperty.SetValue(Zarn::GameConfigExtensions::IsChinaVersion());
    _privateShowAccountLoginTipProperty.SetValue(AccountInfoPlatform());
}

// Shows the maintenance page itself when the state is false, so a caller only has to return.
bool PopPage_AccountLogin::CheckUserServerState() {
    if (Zarn::ServerStateChecker::Inst()->GetState("User", false).first)
        return true;
    Zarn::LoginHelper::ShowMaintainQuitPage();
    return false;
}

bool PopPage_AccountLogin::CheckInput() {
    const std::string& name = _privateUserNameProperty.Value;
    const std::string& password = _privatePasswordProperty.Value;
    const char* reason = nullptr;
    // The first failing test decides the one tip shown: an empty password gives the credentials
    // tip even if the name is malformed too.
    if (name.empty() || password.empty())
        reason = "IncorrectUserNameOrPassword";
    else if (UserNameIsPhone() && !Zarn::Utils::IsPhoneNumber(name))
        reason = "IncorrectPhoneNumber";
    else if (!UserNameIsPhone() && !Zarn::RegexPools::EmailRegex.IsMatch(name))
        reason = "IncorrectEmailFormat";
    if (reason == nullptr)
        return true;
    TipsMgr::Inst()->Create(reason, engine::Color::Red());
    return false;
}

void PopPage_AccountLogin::OnTapLogin() {
    // The request flag is tested last, so a tap during a login can still raise the maintenance
    // page or an input tip, but sends nothing.
    if (!CheckUserServerState() || !CheckInput() || _isCcommunication)
        return;
    _isCcommunication = true;
    // Both callbacks hold a bare `this`; LoginInternal runs them only after its own test of
    // `self`, so they are not reached once the page is gone.
    LoginInternal(
        UserName(), Password(), false, [this] { _isCcommunication = false; },
        [this] {
            _isCcommunication = false;
            Hide(false);
            Zarn::LoginHelper::CallLevel1AccountLoginSuccess();
        });
}

// Runs one of the two callbacks when the login is settled, and neither if the page is gone or the
// deletion dialog opens. The first attempt passes false for revokeUnregisterDirectly; only the
// dialog's "Login" button passes true.
void PopPage_AccountLogin::LoginInternal(const std::string& userName, const std::string& password,
                                         bool revokeUnregisterDirectly, std::function<void()> loginFailed,
                                         std::function<void()> loginSuccess) {
    const engine::Ref<PopPage_AccountLogin> self(this);
    // Names and callbacks are captured by value, because the answer and the dialog come after the
    // reference parameters have ended.
    auto done = [self, userName, password, loginFailed, loginSuccess](const Zarn::AccountResult& result) {
        if (!self)
            return;
        if (result.Success() && result.userId.size() > kPendingDeletionLength) {
            // The login is not settled yet, so _isCcommunication stays set while the dialog is
            // open. "Quit" leaves the game, and "Login" sends the same credentials again.
            DialogPage::Show(
                "Tip", "RevokeDeleteAccountConfirmMsg", "", "Quit", [] { Zarn::Utils::QuitGame(); }, "Login",
                [self, userName, password, loginFailed, loginSuccess] {
                    if (self)
                        self->LoginInternal(userName, password, true, loginFailed, loginSuccess);
                },
                false, false);
            return;
        }
        if (result.Success()) {
            // An answer without a session leaves the remembered one as it was.
            if (!result.session.empty())
                Zarn::OfficialAccountRemeber::RememberSession(result.session);
            Zarn::OfficialAccountRemeber::RememberUserName(userName);
            Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Official);
            Zarn::TempData::Inst()->Put("SDKNickName", engine::Value(userName));
            // Has to come before loginSuccess, which carries on into the game with this id.
            Zarn::Identifys::SetUserId(result.userId);
            loginSuccess();
            return;
        }
        Zarn::OfficialAccountRemeber::Clear();
        ShowAccountResultTip(result, engine::Color::Red());
        loginFailed();
    };
    if (UserNameIsPhone())
        Zarn::LoginHelper::UserAccountMgr().Login(userName, password, revokeUnregisterDirectly, done);
    else
        Zarn::LoginHelper::UserAccountMgr().LoginEmail(userName, password, revokeUnregisterDirectly, done);
}

void PopPage_AccountLogin::LoginFailedDialog() {
    DialogPage::Show("Error", Zarn::LanguageManager::GetValue("LoginFailed"), "", "OK", {}, false, false);
}

void PopPage_AccountLogin::OnTapGuestLogin() {
    if (_isCcommunication)
        return;
    // The device id serves as the guest's account, so without one nothing is sent, and the flag
    // and the login type are still untouched.
    const auto deviceId = Zarn::Identifys::DeviceId();
    if (!deviceId) {
        LoginFailedDialog();
        return;
    }
    _isCcommunication = true;
    Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Guest);
    const engine::Ref<PopPage_AccountLogin> self(this);
    // The failure callback comes first and the success callback second. Neither takes arguments,
    // so swapping them would still compile.
    Zarn::LoginHelper::ThirdPartLogin(
        *deviceId, "Guest", true, false,
        [self] {
            if (self)
                self->EndThirdPartLogin(false, nullptr);
        },
        [self] {
            if (!self)
                return;
            // A guest does not enter the game from here: the tips page comes first, and its
            // "later" button makes the CallLevel1AccountLoginSuccess call.
            self->EndThirdPartLogin(true, [] {
                Zarn::TempData::Inst()->Put("SDKNickName", engine::Value(Zarn::LanguageManager::GetValue("Guest")));
                PageMgr::ShowTipPage("PopPage_AccountBindingTips");
            });
        });
}

// The flag is cleared first so that the player can try again after a failure. `then` runs after
// Hide, so what it opens comes up with this page already hidden; a null `then` is skipped.
void PopPage_AccountLogin::EndThirdPartLogin(bool success, const std::function<void()>& then) {
    _isCcommunication = false;
    if (!success) {
        LoginFailedDialog();
        return;
    }
    Hide(true);
    if (then)
        then();
}

void PopPage_AccountLogin::OnTapGoogleLogin() {
    if (_isCcommunication)
        return;
    const engine::Ref<PopPage_AccountLogin> self(this);
    Zarn::AccountLoginMgr::Inst()->GoogleSign([self](bool success, const std::string& accountId) {
        if (!self)
            return;
        if (!success) {
            self->LoginFailedDialog();
            return;
        }
        // Raised only once the sign-in has delivered an account id, so a failed sign-in has no
        // flag to clear.
        self->_isCcommunication = true;
        Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::GooglePlay);
        Zarn::LoginHelper::ThirdPartLogin(
            accountId, std::string(Zarn::AccountLoginTypeName(Zarn::AccountLoginType::GooglePlay)), true, false,
            [self] {
                if (self)
                    self->EndThirdPartLogin(false, nullptr);
            },
            [self] {
                if (self)
                    self->EndThirdPartLogin(true, [] { Zarn::LoginHelper::CallLevel1AccountLoginSuccess(); });
            });
    });
}

void PopPage_AccountLogin::OnTapQuickRegist() {
    if (!CheckUserServerState())
        return;
    // Comes after the server check, so that during maintenance the login page stays up behind the
    // notice.
    Hide(false);
    PageMgr::ShowPopPage(UserNameIsPhone() ? "PopPage_AccountRegistration" : "PopPage_MailSignUp");
}

void PopPage_AccountLogin::OnTapForgetPassWord() {
    if (!CheckUserServerState())
        return;
    Hide(false);
    if (UserNameIsPhone()) {
        // Phone accounts reset their password on the registration page, which reads this key when
        // it is brought in; mail accounts have a page of their own.
        auto param = PageParam::Hash("isResetPassword", true);
        PageMgr::ShowPopPage("PopPage_AccountRegistration", param.get());
    } else {
        PageMgr::ShowPopPage("PopPage_MailResetPassword");
    }
}

void PopPage_AccountLogin::OnTapAccountIntro() {
    // PopPage_Agreement casts this number to its PageTyp, so it has to stay in step with that
    // enum.
    auto param = PageParam::Hash("PageType", 7);
    PageMgr::ShowPopPage("PopPage_Agreement", param.get());
}

} // namespace ZarnGUI
