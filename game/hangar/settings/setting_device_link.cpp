/*
 * Drives the device link as a set of numbered panels, with Step as the shared state. Step 1 is the
 * start, 2 the old device's choice, 3 a message with an optional button, 4 the code with its
 * countdown, 5 the code entry and 6 the wrong-account notice. Replies and timers arrive later, so
 * they check the step or a reference to the page before they act. ClickStart is the common entry:
 * it runs at each showing, and the inner panels' back action leads to it.
 */
#include "game/hangar/settings/setting_device_link.h"

#include "engine/base/value.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/net/client.h"
#include "game/platform/social/account_binding_mgr.h"
#include "game/platform/social/social_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <cmath>

namespace ZarnGUI {

namespace {

constexpr const char* kCountDown = "CountDown";

std::string Text(const std::string& key) {
    return Zarn::LanguageManager::GetValue(key);
}

void ShowOkDialog(const std::string& title, const std::string& message, DialogPage::Handler onOk = {}) {
    DialogPage::Show(title, message, "", "OK", std::move(onOk), true, true);
}

} // namespace

void Setting_DeviceLink::OnCreate() {
    if (engine::InputField* input = Input.Get()) {
        const engine::Ref<Setting_DeviceLink> self(this);
        // Typing goes through SetInputCode, so the link button's sprite follows each change.
        input->OnValueChanged() += [self](const std::string& text) {
            if (self)
                self->SetInputCode(text);
        };
    }
}

void Setting_DeviceLink::OnBringIn() {
    // The flag keeps the listener registered once, even if the page is brought in again without a
    // dismissal between.
    if (!_listening) {
        Zarn::Messenger<>::AddListener("BindingSuccess", {this, &Setting_DeviceLink::BindingSuccess});
        _listening = true;
    }
    ClickStart();
}

void Setting_DeviceLink::OnDismiss(bool destroyed) {
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("BindingSuccess", {this, &Setting_DeviceLink::BindingSuccess});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void Setting_DeviceLink::OnObjectDestroyed() {
    if (engine::InputField* input = Input.Get())
        input->OnValueChanged().Clear();
    // Covers a page destroyed while still listening; after a normal dismissal the flag is already
    // false and nothing is removed twice.
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("BindingSuccess", {this, &Setting_DeviceLink::BindingSuccess});
        _listening = false;
    }
    AbstractPage::OnObjectDestroyed();
}

PopPage_SettingPage* Setting_DeviceLink::GetParent() const {
    return dynamic_cast<PopPage_SettingPage*>(ParentPage.Get());
}

bool Setting_DeviceLink::IsBindingPlatform() {
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    return platform == Zarn::Platform::AppStore || platform == Zarn::Platform::GooglePlay ||
           platform == Zarn::Platform::Amazon;
}

// Builds a text key around the platform's name: if that name were "Amazon", "NotLogin" and "Title"
// would give "NotLoginAmazonTitle". A new platform name therefore needs its own entries for the
// pairs used here.
std::string Setting_DeviceLink::PlatformKey(const std::string& head, const std::string& tail) {
    return head + Zarn::GameConfig::PlatformName() + tail;
}

void Setting_DeviceLink::BackToStart() {
    // The stack is emptied first because ClickStart pushes its own action; in the other order the
    // start panel would be left with no way back.
    if (PopPage_SettingPage* settings = GetParent())
        settings->ClearFuncBack();
    ClickStart();
}

void Setting_DeviceLink::PushBackToStart() {
    if (PopPage_SettingPage* settings = GetParent())
        settings->SetFuncBack(PopPage_SettingPage::BackAction(this, &Setting_DeviceLink::BackToStart));
}

void Setting_DeviceLink::BindingSuccess() {
    // Only the message panel is replaced; a code being shown or typed is not interrupted by a
    // binding that succeeds meanwhile.
    if (Step() == 3)
        ClickStart();
}

// Chooses between three outcomes. A signed-in player whose account is bound, or whose platform
// needs no binding, gets step 1. A signed-in player without a binding gets step 3 with a warning
// and no button. A player who is not signed in gets step 3 with a login button.
void Setting_DeviceLink::ClickStart() {
    if (PopPage_SettingPage* settings = GetParent())
        settings->SetFuncBack(PopPage_SettingPage::BackAction(settings, &PopPage_SettingPage::ShowActiveTab));
    // Cleared first, since only the unbound case sets it and it would otherwise stay on the other
    // panels.
    _privateDataBindingWarningProperty.SetValue("");
    const Zarn::SocialManager& social = Zarn::SocialManager::Inst();
    if (social.Authed()) {
        if (!IsBindingPlatform() || !Zarn::UserProfile::Inst().SocialUserId().empty()) {
            _privateStepProperty.SetValue(1);
            return;
        }
        _privateStepProperty.SetValue(3);
        _privateButtonVisibleProperty.SetValue(false);
        _privateLinkSameSystemTitleProperty.SetValue(Text(PlatformKey("NotBinding", "Title")));
        _privateLinkSameSystemMsgProperty.SetValue(Text(PlatformKey("NotBinding", "Msg")));
        _privateDataBindingWarningProperty.SetValue(Text("DataBindingWarning"));
        return;
    }
    _privateStepProperty.SetValue(3);
    // A platform without a store account of its own keeps what the panel said last; at its first
    // showing that is nothing, so it says why no link can start.
    if (IsBindingPlatform() || _privateLinkSameSystemTitleProperty.Value.empty()) {
        _privateLinkSameSystemTitleProperty.SetValue(Text(PlatformKey("NotLogin", "Title")));
        _privateLinkSameSystemMsgProperty.SetValue(Text(PlatformKey("NotLogin", "Msg")));
    }
    _privateButtonVisibleProperty.SetValue(true);
    _privateButtonTextProperty.SetValue(
        Text(Zarn::GameConfig::GetPlatform() == Zarn::Platform::AppStore ? "LoginGameCenter" : "Login"));
}

void Setting_DeviceLink::ClickOldDevice() {
    _privateLinkSameSystemProperty.SetValue(Text("LinkAndroidDevice"));
    _privateStepProperty.SetValue(2);
    PushBackToStart();
}

void Setting_DeviceLink::ClickSameSystem() {
    _privateStepProperty.SetValue(3);
    _privateButtonVisibleProperty.SetValue(true);
    // The button leads to ClickButton, which for a signed-in player just returns to the settings
    // tab.
    _privateButtonTextProperty.SetValue(Text("Ok"));
    if (IsBindingPlatform()) {
        _privateLinkSameSystemTitleProperty.SetValue(Text(PlatformKey("Link", "DeviceTitle")));
        _privateLinkSameSystemMsgProperty.SetValue(Text(PlatformKey("Link", "DeviceMsg")));
    } else {
        _privateLinkSameSystemTitleProperty.SetValue(Text("LinkChinaDeviceTitle"));
        _privateLinkSameSystemMsgProperty.SetValue(Text("LinkChinaDeviceMsg"));
    }
    PushBackToStart();
}

void Setting_DeviceLink::ClickOtherSystem() {
    const Zarn::SocialManager& social = Zarn::SocialManager::Inst();
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const std::string bound = user.SocialUserId();
    // The signed-in platform account must be the one this game account is bound to. A missing user
    // id counts as empty and so as different; a game account with no binding passes.
    if (social.Authed() && !bound.empty() && bound != social.GetUserId().value_or("")) {
        _privateStepProperty.SetValue(6);
        _privateWrongAccountErrorTitleProperty.SetValue(Text("WrongAccountTitle"));
        _privateWrongAccountErrorMsgProperty.SetValue(Text(PlatformKey("WrongAccount", "Msg")));
        PushBackToStart();
        return;
    }
    if (user.Linked() == 1) {
        ShowOkDialog("AlreadyLinkedTitle", "AlreadyLinkedMsg");
        return;
    }
    const engine::Ref<Setting_DeviceLink> self(this);
    // The code arrives later. The reply is dropped if the page is gone or either value is missing,
    // and UpdateSecurityCode then checks that step 2 is still up.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("AccountLogic:CreateSecurityCode",
                                     {engine::Value(Zarn::GameConfig::PlatformName())}),
        [self](const Zarn::JsonRPCResult& reply) {
            if (!self)
                return;
            const engine::Value* code = reply.TryGetValue("SecurityCode");
            const engine::Value* time = reply.TryGetValue("EffectiveTime");
            if (!code || !time)
                return;
            self->UpdateSecurityCode(code->ToString(), time->ToDouble());
        });
}

void Setting_DeviceLink::UpdateSecurityCode(const std::string& code, double effectiveTime) {
    if (Step() != 2)
        return;
    // With the stack empty the return button is hidden while the code is on display.
    if (PopPage_SettingPage* settings = GetParent())
        settings->ClearFuncBack();
    _privateStepProperty.SetValue(4);
    // Groups of four; a code of another length is shown as it came.
    std::string shown = code;
    // For example, "ABCD1234EFGH" is shown as "ABCD 1234 EFGH".
    if (code.size() == kCodeLength)
        shown = code.substr(0, 4) + " " + code.substr(4, 4) + " " + code.substr(8, 4);
    _privateSecurityCodeProperty.SetValue(shown);
    // This is a moment on the server's clock, not a duration: CountDown subtracts the server time
    // from it.
    _effectiveTime = effectiveTime;
    // A timer left from an earlier code is stopped before a new one starts. The direct call fills
    // in the remaining time at once instead of after the first second.
    CancelInvoke(kCountDown);
    CountDown();
    if (Step() != 4)
        return;
    const engine::Ref<Setting_DeviceLink> self(this);
    InvokeRepeating(kCountDown, 1.0f, 1.0f, [self] {
        if (self)
            self->CountDown();
    });
}

void Setting_DeviceLink::CountDown() {
    // The timer ends itself here once another panel is up, so the methods that change the step
    // need not cancel it.
    if (Step() != 4) {
        CancelInvoke(kCountDown);
        return;
    }
    const double now = Zarn::TimeManager::InstAC()->ServerTime();
    // Fractions are cut off: 90.7 seconds left show as 90, and 0.9 gives 0, which already counts
    // as expired.
    const int left = static_cast<int>(std::trunc(_effectiveTime - now));
    _privateEffectiveTimeProperty.SetValue(left);
    _privateEffectiveTimeStrProperty.SetValue(Zarn::TimeFormatter::ConvertToTimeIgnoreHours(static_cast<float>(left)));
    if (left > 0)
        return;
    // Stopped before the dialog opens, as each further tick would open another one.
    CancelInvoke(kCountDown);
    const engine::Ref<Setting_DeviceLink> self(this);
    ShowOkDialog("SecurityCodeInvalid", "SecurityCodeInvalidMsg", DialogPage::Handler([self] {
                     if (self)
                         self->ClickOk();
                 }));
}

void Setting_DeviceLink::ClickNewDevice() {
    const Zarn::SocialManager& social = Zarn::SocialManager::Inst();
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    // Without the config the threshold is 0, so the level test then passes for any level from 0
    // up.
    const std::int32_t replaceLevel = misc ? misc->AccountReplaceLevel() : 0;
    // Refuses to replace an account that is bound to the signed-in platform account and has either
    // reached the threshold or an ADShow of 0. With a threshold of 10, level 12 is refused, while
    // level 4 with an ADShow of 1 goes on to the entry panel.
    if (social.Authed() && social.GetUserId().value_or("") == user.SocialUserId() &&
        (user.Level() >= replaceLevel || user.ADShow() == 0)) {
        ShowOkDialog("UnableReplaceTitle", "UnableReplaceMsg");
        return;
    }
    _privateSecurityCodeProperty.SetValue("");
    _privateInputCodeProperty.SetValue("");
    if (engine::InputField* input = Input.Get())
        input->SetText("");
    // Set directly, so the button starts grey even when there is no input field to report the
    // change.
    _privateButtonSpriteProperty.SetValue(kGreySprite);
    _privateStepProperty.SetValue(5);
    PushBackToStart();
}

void Setting_DeviceLink::SetInputCode(std::string code) {
    _privateInputCodeProperty.SetValue(std::move(code));
    OnInputChanged();
}

void Setting_DeviceLink::OnInputChanged() {
    // Only the length counts, and it must be exact: 11 characters leave the button grey, 12 light
    // it. The code as step 4 shows it has 14 with its two blanks, so it is typed without them.
    _privateButtonSpriteProperty.SetValue(InputCode().size() == kCodeLength ? kLinkSprite : kGreySprite);
}

void Setting_DeviceLink::ClickLinkDevice() {
    // The grey sprite changes only the look of the button, so the length is tested again here.
    if (InputCode().size() != kCodeLength)
        return;
    // Copied before ClickOk, which switches the pop-up to another tab; nothing of this page is
    // used after that.
    const std::string code = InputCode();
    ClickOk();
    Zarn::AccountBindingMgr::LinkToOtherDevice(code);
}

void Setting_DeviceLink::ClickButton() {
    Zarn::SocialManager& social = Zarn::SocialManager::Inst();
    if (social.Authed()) {
        ClickOk();
        return;
    }
    const engine::Ref<Setting_DeviceLink> self(this);
    social.Authenticate([self](bool success, const std::string& accountId) {
        if (!success) {
            ShowOkDialog("Error", "LoginFailed");
            return;
        }
        // An account other than the bound one goes to the binding manager, which needs nothing
        // from this page. If it is the bound one, only the panel has to be refreshed, and that
        // requires the page to be alive still.
        if (accountId != Zarn::UserProfile::Inst().SocialUserId())
            Zarn::AccountBindingMgr::CheckAccount(accountId);
        else if (self)
            self->ClickStart();
    });
}

void Setting_DeviceLink::ClickOk() {
    if (PopPage_SettingPage* settings = GetParent()) {
        // Goes to the settings tab whichever tab was active, unlike the start panel's back action,
        // which returns to the active one.
        settings->SelectTab(0);
    }
}

} // namespace ZarnGUI
