/*
 * Registers a phone account, resets its password, or registers one and binds it to the current
 * game account. OnBringIn reads the mode from Param and goes back to step 1; OnTapNextStep checks
 * the number and opens step 2, where OnTapCommit sends the request for the mode. RequestSmsCode
 * and OnTapCommit share _isCcommunication, so neither sends while the other waits. A sign-up
 * answer goes to SignUpCallback, which in binding mode sends a second request whose answer goes to
 * BindingCallback.
 */
#include "game/startup/login/pop_page_account_registration.h"
#include "game/startup/login/bind_account_note.h"

#include "engine/scene/time.h"
#include "game/core/utils/utils.h"
#include "game/data/local/sg_data.h"
#include "game/hangar/settings/setting_settings.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/client.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {

namespace {

void YellowTip(const char* key) {
    TipsMgr::Inst()->Create(key, kAccountTipYellow);
}

} // namespace

void PopPage_AccountRegistration::OnCreate() {
    _privateSilenceProperty.SetValue(false);
}

void PopPage_AccountRegistration::OnBringIn() {
    _privateSilenceProperty.SetValue(true);
    _privateStepProperty.SetValue(1);
    _isResetPassword = Param.TryGet<bool>("isResetPassword", false);
    _isBindingAccount = Param.TryGet<bool>("isBindingAccount", false);
    _privateTitleProperty.SetValue(
        Zarn::LanguageManager::GetValue(_isResetPassword ? "ResetPassword" : "RegisterAccountTitle"));
    _privatePhoneNumProperty.SetValue("");
    _privateSmsCodeProperty.SetValue("");
    _privatePasswordProperty.SetValue("");
    // Sets the code button's text and state at once, from the time of the last request, instead of
    // leaving them to the next frame.
    OnFrame();
}

// Recomputes the countdown from the clock, so frames that were missed do not matter. With a code
// granted at 100 s, the time 112.5 s gives 47.5 s left, shown as 48; at 160 s the test 60 > 60
// fails and the button is free. Rounding up keeps the text from reading 0 while the button is
// still off. The starting time of -60 leaves a new page with no wait.
void PopPage_AccountRegistration::OnFrame() {
    const float elapsed = static_cast<float>(engine::Time::RealTimeSinceStartup()) - _lastRequestSmsCodeTime;
    if (_requestSmsCodeInterval > elapsed) {
        const int left = static_cast<int>(std::ceil(_requestSmsCodeInterval - elapsed));
        _privateRequestSmsCodeTextProperty.SetValue(Zarn::LanguageManager::GetValue("SMSCodeLeftTime", left));
        _privateCanRequestSmsCodeProperty.SetValue(false);
    } else {
        _privateCanRequestSmsCodeProperty.SetValue(true);
        _privateRequestSmsCodeTextProperty.SetValue(Zarn::LanguageManager::GetValue("GetSMSCode"));
    }
}

// Drops the mode flags with the showing, so that the next one without parameters falls back to
// false for both and is a plain registration.
void PopPage_AccountRegistration::OnDismiss(bool) {
    Param.Clear();
}

// The only check of the number's form; OnTapCommit sends it without looking again.
void PopPage_AccountRegistration::OnTapNextStep() {
    if (PhoneNum().empty())
        return YellowTip("EmptyPhoneNumber");
    if (!Zarn::Utils::IsPhoneNumber(PhoneNum()))
        return YellowTip("IncorrectPhoneNumber");
    _privateStepProperty.SetValue(2);
}

void PopPage_AccountRegistration::RequestSmsCode() {
    if (_isCcommunication)
        return;
    _isCcommunication = true;
    const engine::Ref<PopPage_AccountRegistration> self(this);
    auto done = [self](const Zarn::AccountResult& result) {
        if (!self)
            return;
        self->_isCcommunication = false;
        // The wait starts with the successful answer, not with the tap, so a refused request
        // leaves the button free for another try.
        if (result.Success())
            self->_lastRequestSmsCodeTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
        else
            ShowAccountResultTip(result, kAccountTipYellow);
    };
    // The code has to be asked for in the same mode as it is spent: ForgotPassword goes with
    // ResetPassword, RequestSmsCode with the two sign-up calls.
    if (_isResetPassword)
        Zarn::LoginHelper::UserAccountMgr().ForgotPassword(PhoneNum(), done);
    else
        Zarn::LoginHelper::UserAccountMgr().RequestSmsCode(PhoneNum(), done);
}

void PopPage_AccountRegistration::OnTapCommit() {
    // Lengths are those of the stored strings: the code must be exactly 6, the password at least
    // 6. An empty password has its own tip; 1 to 5 gives the length tip.
    if (SmsCode().size() != kSmsCodeLength)
        return YellowTip("IncorrectSMSCode");
    if (Password().empty())
        return YellowTip("IncorrectPassword");
    if (Password().size() < kMinPasswordLength)
        return YellowTip("PasswordLengthIncorrect");
    if (_isCcommunication)
        return;
    _isCcommunication = true;
    const engine::Ref<PopPage_AccountRegistration> self(this);
    // Tested before the binding flag, so a reset wins if both are set.
    if (_isResetPassword) {
        // The number the code was sent to names the account, so that wrong codes count against it.
        Zarn::LoginHelper::UserAccountMgr().ResetPassword(
            PhoneNum(), SmsCode(), Password(), [self](const Zarn::AccountResult& result) {
                if (!self)
                    return;
                self->_isCcommunication = false;
                if (!result.Success()) {
                    ShowAccountResultTip(result, kAccountTipYellow);
                    return;
                }
                self->Hide(true);
                // A reset does not log the player in; the new password has to be entered on the
                // login page.
                Zarn::LoginHelper::ShowAccountLoginPage();
                TipsMgr::Inst()->Create("ResetPasswordSuccess", kAccountTipWhite);
            });
        return;
    }
    auto done = [self](const Zarn::AccountResult& result) {
        if (self)
            self->SignUpCallback(result);
    };
    if (_isBindingAccount)
        Zarn::LoginHelper::UserAccountMgr().SignUpToBinding(PhoneNum(), SmsCode(), Password(), done);
    else
        Zarn::LoginHelper::UserAccountMgr().SignUp(PhoneNum(), SmsCode(), Password(), done);
}

void PopPage_AccountRegistration::SignUpCallback(const Zarn::AccountResult& result) {
    _isCcommunication = false;
    // A refusal returns with the page still up at step 2 and its fields kept, so the player can
    // correct them and commit again.
    if (!result.Success()) {
        ShowAccountResultTip(result, kAccountTipYellow);
        return;
    }
    if (!_isBindingAccount) {
        TipsMgr::Inst()->Create("RegisterSuccess", kAccountTipGreen);
        SignUpSuccess(result);
    } else {
        const std::string current = Zarn::Identifys::UserId().value_or("");
        // No user id, or the current one, means the phone account is free to bind. With "A" signed
        // in, an answer of "" or "A" goes on to bind, while "B" belongs to another game account
        // and only leads to the dialog.
        if (result.userId.empty() || result.userId == current) {
            // The page is gone before the answer comes; the answer is handled on its own.
            const std::string phone = PhoneNum();
            const engine::Ref<PopPage_AccountRegistration> self(this);
            Zarn::LoginHelper::UserAccountMgr().BindingAccountWithSession(
                result.session, current, [self, phone](const Zarn::AccountResult& bound) {
                    // GiveUpBinding is static so that a refusal can still bring up the login page
                    // when the page object is gone.
                    if (!self) {
                        if (!bound.Success())
                            GiveUpBinding();
                        return;
                    }
                    // Puts the number back because BindingCallback reads PhoneNum(), and another
                    // showing may have emptied it in OnBringIn meanwhile.
                    self->_privatePhoneNumProperty.SetValue(phone);
                    if (!self->BindingCallback(bound))
                        GiveUpBinding();
                });
        } else {
            // Nothing is bound on this path. The callback captures nothing of the page, so it
            // works after the Hide below; the dialog's handler opens this page again in binding
            // mode for another number.
            Zarn::AsyncRPCExtensions::OnRequestCompleted(
                Zarn::Client::Request("GetBindingSimpleProfile", {engine::Value(result.userId)}),
                [](const Zarn::JsonRPCResult& reply) {
                    if (!reply.Success()) {
                        GiveUpBinding();
                        return;
                    }
                    ShowBoundElsewhereDialog(ReadAccountBrief(reply.TryGetValue("bindingProfile")), "BindingTip",
                                             "BindingTip2", [] {
                                                 auto param = PageParam::Hash("isBindingAccount", true);
                                                 PageMgr::ShowPopPage("PopPage_AccountRegistration", param.get());
                                             });
                });
        }
    }
    // Reached after each successful sign-up, binding or not, without waiting for the requests sent
    // above.
    Hide(true);
}

// Reports a refusal by returning false and leaves the next page to the caller. On success it
// stores the login type, the bound mark, the session and the name, and only then continues the
// login.
bool PopPage_AccountRegistration::BindingCallback(const Zarn::AccountResult& result) {
    if (!result.Success()) {
        ShowAccountResultTip(result, kAccountTipYellow);
        return false;
    }
    TipsMgr::Inst()->Create("BindingSuccessful", kAccountTipGreen);
    Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Official);
    // The bound mark is kept under a hash of the user id, so without an id it is skipped.
    if (const auto hash = Zarn::Identifys::UserIdMd5())
        Zarn::AccountLoginTypeMgr::SetAccountBinded(*hash);
    Zarn::SGData::Put("BindAccNow", engine::Value(true), Zarn::SGData::DataScope::Game);
    ZarnGUI::Setting_Settings::UpdateShownBidingButton();
    Zarn::OfficialAccountRemeber::RememberSession(result.session);
    Zarn::OfficialAccountRemeber::RememberUserName(PhoneNum());
    Zarn::BindAccountNote::Send(true, PhoneNum());
    Zarn::LoginHelper::CallLevel1AccountLoginSuccess();
    return true;
}

void PopPage_AccountRegistration::GiveUpBinding() {
    Zarn::LoginHelper::ShowAccountLoginPageWhenNoneUp();
}

void PopPage_AccountRegistration::SignUpSuccess(const Zarn::AccountResult&) {
    Zarn::LoginHelper::ShowAccountLoginPage();
}

void PopPage_AccountRegistration::OnTapBack() {
    // Going back to step 1 clears nothing: number, code and password keep their values.
    if (Step() == 2) {
        _privateStepProperty.SetValue(1);
        return;
    }
    OnTapClose();
}

// Leads to the login page in each of the modes.
void PopPage_AccountRegistration::OnTapClose() {
    Hide(true);
    Zarn::LoginHelper::ShowAccountLoginPage();
}

} // namespace ZarnGUI
