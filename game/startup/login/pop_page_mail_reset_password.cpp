#include "game/startup/login/pop_page_mail_reset_password.h"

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

void PopPage_MailResetPassword::OnCreate() {}

void PopPage_MailResetPassword::OnBringIn() {
    _privateSilenceProperty.SetValue(true);
}

void PopPage_MailResetPassword::OnTapOk() {
    if (Mail().empty()) {
        TipsMgr::Inst()->Create("EmptyEmailAccount", kAccountTipWhite);
        return;
    }
    if (!Zarn::RegexPools::EmailRegex.IsMatch(Mail())) {
        TipsMgr::Inst()->Create("IncorrectEmailFormat", kAccountTipWhite);
        return;
    }
    const engine::Ref<PopPage_MailResetPassword> self(this);
    const std::string mail = Mail();
    Zarn::LoginHelper::UserAccountMgr().ResetPasswordEmail(mail, [self, mail](const Zarn::AccountResult& result) {
        if (!result.Success()) {
            ShowAccountResultTip(result, kAccountTipWhite);
            return;
        }
        if (self)
            self->Hide(true);
        auto param = PageParam::Hash("mail", mail, "isResetPassword", true);
        PageMgr::ShowTipPage("PopPage_MailAccountTip", param.get());
    });
}

void PopPage_MailResetPassword::OnTapBack() {
    Hide(true);
    if (Zarn::Level1::Exist())
        PageMgr::ShowPopPage("PopPage_AccountLogin");
    else if (Zarn::Level2::Exist())
        PageMgr::ShowPopPage("PopPage_AccountBinding");
}

void PopPage_MailResetPassword::OnTapClose() {
    Hide(true);
    Zarn::LoginHelper::ShowAccountLoginPage();
}

} // namespace ZarnGUI
