#include "game/startup/login/pop_page_mail_account_tip.h"

#include "engine/scene/time.h"
#include "game/core/text/number_text.h"
#include "game/net/account/user_account_mgr.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/scenes/level1.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {
namespace {

// The action and the seconds until it can be taken, with the language's short unit: "Send again
// (60 s)", so that the waiting button still says what it will do.
std::string SecondsLeft(float seconds) {
    return Zarn::LanguageManager::GetValue("ReSendIn", Zarn::NumberText::Count(static_cast<int>(seconds)) +
                                                           Zarn::LanguageManager::GetLanguageSpace() +
                                                           Zarn::LanguageManager::GetValue("s"));
}

} // namespace

void PopPage_MailAccountTip::OnCreate() {}

void PopPage_MailAccountTip::OnBringIn() {
    _privateSilenceProperty.SetValue(true);
    _reSendCountDown = kReSendInterval;
    _mail = Param.TryGet<std::string>("mail");
    _isResetPassword = Param.TryGet<bool>("isResetPassword", false);
    _isReVerifyMail = Param.TryGet<bool>("isReVerifyMail", false);
    const char* title = "RegisterAccountTitle";
    const char* message = "VerifyEmailAccountMsg";
    if (_isResetPassword) {
        title = "ResetPassword";
        message = "ResetPasswordConfirmMsg";
    } else if (_isReVerifyMail) {
        title = "Tip";
        message = "ReVerifyEmailAccountMsg";
    }
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(title));
    _privateMsgProperty.SetValue(Zarn::LanguageManager::GetValue(message, engine::Value(_mail)));
    _privateBtnLabelProperty.SetValue(SecondsLeft(kReSendInterval));
    _privateCanReSendProperty.SetValue(false);
}

void PopPage_MailAccountTip::OnFrame() {
    if (_reSendCountDown > 0.0f) {
        _reSendCountDown -= engine::Time::DeltaTime();
        const float left = std::max(0.0f, std::ceil(_reSendCountDown));
        _privateBtnLabelProperty.SetValue(SecondsLeft(left));
    } else {
        _privateBtnLabelProperty.SetValue(Zarn::LanguageManager::GetValue("ReSend"));
    }
    _privateCanReSendProperty.SetValue(_reSendCountDown <= 0.0f);
}

void PopPage_MailAccountTip::OnTapReSend() {
    if (_reSendCountDown > 0.0f)
        return;
    auto done = [](const Zarn::AccountResult& result) {
        if (result.Success())
            TipsMgr::Inst()->Create("Success", kAccountTipWhite);
        else
            ShowAccountResultTip(result, kAccountTipWhite);
    };
    if (_isResetPassword)
        Zarn::LoginHelper::UserAccountMgr().ResetPasswordEmail(_mail, done);
    else
        Zarn::LoginHelper::UserAccountMgr().VerifyEmail(_mail, done);
    _reSendCountDown = kReSendInterval;
}

void PopPage_MailAccountTip::OnTapBack() {
    Hide(false);
    if (Zarn::Level1::Exist()) {
        PageMgr::ShowPopPage("PopPage_AccountLogin");
        return;
    }
    auto param = PageParam::Hash("isBindingAccount", true);
    PageMgr::ShowPopPage("PopPage_AccountBinding", param.get());
}

void PopPage_MailAccountTip::OnTapClose() {
    AbstractPage::OnTapClose();
    // Closed in the login scene with nothing else up, the player would be left with no way on.
    Zarn::LoginHelper::ShowAccountLoginPageWhenNoneUp();
}

} // namespace ZarnGUI
