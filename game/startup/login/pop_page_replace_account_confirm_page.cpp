#include "game/startup/login/pop_page_replace_account_confirm_page.h"

#include "engine/reflect/convert.h"
#include "engine/ui/input_field.h"
#include "game/data/profiles/user_profile.h"
#include "game/startup/login/account_page_tips.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void PopPage_ReplaceAccountConfirmPage::OnCreate() {
    if (engine::InputField* filter = Filter.Get()) {
        const engine::Ref<PopPage_ReplaceAccountConfirmPage> self(this);
        filter->OnValueChanged() += [self](const std::string& text) {
            if (self)
                self->_privateCanClickProperty.SetValue(!text.empty());
        };
    }
}

void PopPage_ReplaceAccountConfirmPage::OnBringIn() {
    _privateCanClickProperty.SetValue(false);
    _privateSilenceProperty.SetValue(true);
    engine::Value value;
    std::string msg = Param.TryGetValue("msg", value) && !value.IsNone() ? value.ToString() : std::string();
    _privateTipProperty.SetValue(Param.TryGetValue("tip", value) && !value.IsNone() ? value.ToString() : "");
    handle = Param.TryGetValue("handle", value) ? engine::FromValue<Handle>(value) : Handle();
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(Param.TryPopGet<std::string>("title")));
    keyCode = Param.TryPopGet<std::string>("keyCode");
    wrongTips = Param.TryPopGet<std::string>("wrongTips");
    if (keyCode == Zarn::UserProfile::Inst().PlayerTag())
        msg += "\n<color=#CD2626FF>" + Zarn::LanguageManager::GetValue("DeleteAccountWarningMsg") + "</color>";
    _privateMsgProperty.SetValue(std::move(msg));
}

void PopPage_ReplaceAccountConfirmPage::OnTapOk() {
    if (InputCode() != keyCode) {
        TipsMgr::Inst()->Create(wrongTips, kAccountTipWhite);
        return;
    }
    const Handle action = std::move(handle);
    handle = Handle();
    if (action.IsSet())
        action();
    Hide(false);
}

void PopPage_ReplaceAccountConfirmPage::OnDismiss(bool) {
    handle = Handle();
    Param.Clear();
    _privateInputCodeProperty.SetValue("");
}

void PopPage_ReplaceAccountConfirmPage::OnObjectDestroyed() {
    if (engine::InputField* filter = Filter.Get())
        filter->OnValueChanged().Clear();
    AbstractPage::OnObjectDestroyed();
}

} // namespace ZarnGUI
