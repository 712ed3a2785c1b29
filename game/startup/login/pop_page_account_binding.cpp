/*
 * Binds an official account to the current game account in two requests. OnTapBinding checks the
 * input and signs in to the official account; LoginCallback then either asks for the binding or
 * tells the player that the official account belongs to another game account. BindingCallback
 * stores the result and informs the rest of the game. The flag _isCommunication is up while either
 * request is running and keeps a second tap from starting another.
 */
#include "game/startup/login/pop_page_account_binding.h"
#include "game/startup/login/bind_account_note.h"

#include "game/core/base/messenger.h"
#include "game/core/data/regex_pools.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/sg_data.h"
#include "game/hangar/settings/setting_settings.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/account/user_account_mgr.h"
#include "game/net/client.h"
#include "game/startup/login/account_page_tips.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/scenes/level1.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void PopPage_AccountBinding::OnCreate() {
    _privateSilenceProperty.SetValue(true);
    // Prefills the last remembered name; with none, the field is left as it is.
    if (std::string remembered = Zarn::OfficialAccountRemeber::GetUserName(); !remembered.empty())
        _privateUserNameProperty.SetValue(std::move(remembered));
}

void PopPage_AccountBinding::OnBringIn() {
    // Decides which format CheckInput demands: a phone number in China builds, a mail address in
    // the others.
    _privateUserNameIsPhoneProperty.SetValue(Zarn::GameConfigExtensions::IsChinaVersion());
}

// Only the first failing check is shown, and empty fields come first, so the format checks always
// see some text.
bool PopPage_AccountBinding::CheckInput() {
    const char* refusal = nullptr;
    if (UserName().empty() || Password().empty())
        refusal = "IncorrectUserNameOrPassword";
    else if (UserNameIsPhone() && !Zarn::Utils::IsPhoneNumber(UserName()))
        refusal = "IncorrectPhoneNumber";
    else if (!UserNameIsPhone() && !Zarn::RegexPools::EmailRegex.IsMatch(UserName()))
        refusal = "IncorrectEmailFormat";
    if (refusal == nullptr)
        return true;
    TipsMgr::Inst()->Create(refusal, engine::Color::Red());
    return false;
}

void PopPage_AccountBinding::OnTapBinding() {
    // The input is checked before the flag, so a bad entry still gets its tip while a request is
    // running.
    if (!CheckInput() || _isCommunication)
        return;
    _isCommunication = true;
    // The page may be gone when the answer comes; the reference lets the callback notice that and
    // do nothing. The callbacks further down rely on the same guard.
    const engine::Ref<PopPage_AccountBinding> self(this);
    // Phone accounts bind through the registration page; this page always binds an address.
    Zarn::LoginHelper::UserAccountMgr().LoginEmailToBinding(UserName(), Password(),
                                                            [self](const Zarn::AccountResult& result) {
                                                                if (self)
                                                                    self->LoginCallback(result);
                                                            });
}

void PopPage_AccountBinding::LoginCallback(const Zarn::AccountResult& result) {
    // Lowered before the branches, so after a refusal or the notice about another account the
    // player can try again.
    _isCommunication = false;
    if (!result.Success()) {
        // An unverified address is not a plain refusal: the mail page opens so that it can be
        // verified again.
        if (result.code == kUnverifiedMail) {
            auto param = PageParam::Hash("mail", UserName(), "isResetPassword", false, "isReVerifyMail", true);
            PageMgr::ShowPopPage("PopPage_MailAccountTip", param.get());
        } else {
            ShowAccountResultTip(result, kAccountTipWhite);
        }
        return;
    }
    const std::string current = Zarn::Identifys::UserId().value_or("");
    // An empty id means that the official account has no game account yet, and an equal id that it
    // is already this one. With the current id "u1", the answers "" and "u1" go on to bind, while
    // "u2" leads to the notice below.
    if (result.userId.empty() || result.userId == current) {
        // Raised again, because the binding is a second request that must also block further taps.
        _isCommunication = true;
        const engine::Ref<PopPage_AccountBinding> self(this);
        Zarn::LoginHelper::UserAccountMgr().BindingAccountWithSession(result.session, current,
                                                                      [self](const Zarn::AccountResult& bound) {
                                                                          if (self)
                                                                              self->BindingCallback(bound);
                                                                      });
        return;
    }
    // Taken by value, so the reply handler does not touch the page and needs no guard against its
    // being gone.
    const bool china = Zarn::GameConfigExtensions::IsChinaVersion();
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::Request("GetBindingSimpleProfile", {engine::Value(result.userId)}),
        [china](const Zarn::JsonRPCResult& reply) {
            const AccountBrief other = ReadAccountBrief(reply.TryGetValue("bindingProfile"));
            ShowBoundElsewhereDialog(other, china ? "BindingTip" : "EmailAccountBindingTip",
                                     china ? "BindingTip2" : "EmailAccountBindingTip2");
        });
}

// After a refusal the page stays open with the input kept. On success the login type and the
// session are stored together, which lets LoginHelper::PlatformCheck sign in without asking next
// time.
void PopPage_AccountBinding::BindingCallback(const Zarn::AccountResult& result) {
    _isCommunication = false;
    if (!result.Success()) {
        ShowAccountResultTip(result, kAccountTipWhite);
        return;
    }
    Hide(true);
    TipsMgr::Inst()->Create("BindingSuccessful", kAccountTipGreen);
    Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Official);
    // Without a user id there is no hash to mark as bound, and the step is skipped.
    if (const auto hash = Zarn::Identifys::UserIdMd5())
        Zarn::AccountLoginTypeMgr::SetAccountBinded(*hash);
    Zarn::Messenger<>::Broadcast("BindAccountSuccess");
    Zarn::OfficialAccountRemeber::RememberSession(result.session);
    Zarn::OfficialAccountRemeber::RememberUserName(UserName());
    // The note records the user id current at this moment, and on the login scene it waits there
    // until the game login.
    Zarn::BindAccountNote::Send(UserNameIsPhone(), UserName());
    Zarn::SGData::Put("BindAccNow", engine::Value(true), Zarn::SGData::DataScope::Game);
    ZarnGUI::Setting_Settings::UpdateShownBidingButton();
    // Comes last, so the scene continues only after the account data is stored; opened from
    // elsewhere, the page ends here.
    Zarn::LoginHelper::CallLevel1AccountLoginSuccess();
}

void PopPage_AccountBinding::OnTapQuickRegister() {
    Hide(true);
    PageMgr::ShowPopPage(Zarn::GameConfigExtensions::IsChinaVersion() ? "PopPage_AccountRegistration"
                                                                      : "PopPage_MailSignUp");
}

void PopPage_AccountBinding::OnTapForgetPassWord() {
    Hide(true);
    // China builds reset the password on the registration page, switched by a flag; the others
    // have a separate mail page for it.
    if (Zarn::GameConfigExtensions::IsChinaVersion()) {
        auto param = PageParam::Hash("isResetPassword", true);
        PageMgr::ShowPopPage("PopPage_AccountRegistration", param.get());
    } else {
        PageMgr::ShowPopPage("PopPage_MailResetPassword");
    }
}

void PopPage_AccountBinding::OnTapClose() {
    // On the login scene the player still needs a way to go on, so the tips page follows;
    // elsewhere closing simply returns to what was below.
    const bool inLogin = Zarn::Level1::Exist();
    Hide(true);
    if (inLogin)
        PageMgr::ShowPopPage("PopPage_AccountBindingTips");
}

} // namespace ZarnGUI
