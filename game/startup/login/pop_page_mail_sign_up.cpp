#include "game/startup/login/pop_page_mail_sign_up.h"

#include "game/core/data/regex_pools.h"
#include "game/net/account/user_account_mgr.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/scenes/level1.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

constexpr std::size_t kMinPasswordLength = 6;

} // namespace

void PopPage_MailSignUp::OnCreate() {}

void PopPage_MailSignUp::OnBringIn() {
    _privateSilenceProperty.SetValue(true);
}

void PopPage_MailSignUp::OnTapSignUp() {
    const char* refusal = nullptr;
    if (UserName().empty() || Password().empty())
        refusal = "IncorrectUserNameOrPassword";
    else if (!Zarn::RegexPools::EmailRegex.IsMatch(UserName()))
        refusal = "IncorrectEmailFormat";
    else if (Password().size() < kMinPasswordLength)
        refusal = "PasswordLengthIncorrect";
    if (refusal != nullptr) {
        TipsMgr::Inst()->Create(refusal, kAccountTipWhite);
        return;
    }
    if (_isCcommunication)
        return;
    _isCcommunication = true;
    const engine::Ref<PopPage_MailSignUp> self(this);
    const std::string mail = UserName();
    Zarn::LoginHelper::UserAccountMgr().SignUpEmail(mail, Password(), [self, mail](const Zarn::AccountResult& result) {
        if (self)
            self->SignUpCallBack(mail, result);
    });
}

void PopPage_MailSignUp::SignUpCallBack(const std::string& mail, const Zarn::AccountResult& result) {
    _isCcommunication = false;
    if (!result.Success()) {
        ShowAccountResultTip(result, kAccountTipWhite);
        return;
    }
    Hide(true);
    auto param = PageParam::Hash("mail", mail, "isResetPassword", false);
    PageMgr::ShowPopPage("PopPage_MailAccountTip", param.get());
}

void PopPage_MailSignUp::OnTapBack() {
    Hide(true);
    if (Zarn::Level1::Exist())
        PageMgr::ShowPopPage("PopPage_AccountLogin");
    else if (Zarn::Level2::Exist())
        PageMgr::ShowPopPage("PopPage_AccountBinding");
}

} // namespace ZarnGUI
