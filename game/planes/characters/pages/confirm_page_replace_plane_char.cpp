/*
 * Shows a two-button confirmation whose texts and actions travel through a page parameter.
 * ShowWarnPage packs them, OnBringIn unpacks them when the page is shown, and a tap runs the
 * matching action and then closes the page.
 */
#include "game/planes/characters/pages/confirm_page_replace_plane_char.h"

#include "engine/reflect/convert.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

namespace {

constexpr const char* kPageName = "ConfirmPage_ReplacePlaneChar";

// An unset delegate travels as a none value, which OnBringIn turns back into an empty action, so
// that button merely closes the page.
engine::Value ActionValue(const ConfirmPage_ReplacePlaneChar::Action& action) {
    return action.IsSet() ? engine::ToValue(action) : engine::Value();
}

} // namespace

void ConfirmPage_ReplacePlaneChar::ShowWarnPage(const std::string& title, const std::string& message,
                                                Action rightAction, Action leftAction) {
    auto param = PageParam::Hash("title", title, "msg", message, "leftAction", ActionValue(leftAction), "rightAction",
                                 ActionValue(rightAction));
    PageMgr::ShowPopPage(kPageName, param.get());
}

void ConfirmPage_ReplacePlaneChar::OnCreate() {
    _privateBtnNumProperty.SetValue(2);
    _privateCloseVisibleProperty.SetValue(true);
    _privateLeftBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Cancel"));
    _privateRightBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Ok"));
}

void ConfirmPage_ReplacePlaneChar::OnBringIn() {
    // A text the language manager knows as a key is replaced by its translation; other text is
    // shown unchanged, and a missing parameter gives an empty string.
    const auto text = [this](const char* key) {
        const std::string value = Param.TryGet<std::string>(key, "");
        return Zarn::LanguageManager::ContainsKey(value) ? Zarn::LanguageManager::GetValue(value) : value;
    };
    _privateTitleProperty.SetValue(text("title"));
    _privateMessageProperty.SetValue(text("msg"));
    const auto action = [this](const char* key) {
        engine::Value value;
        return Param.TryGetValue(key, value) && !value.IsNone() ? engine::FromValue<Action>(value) : Action();
    };
    leftBtnTapAction = action("leftAction");
    rightBtnTapAction = action("rightAction");
}

void ConfirmPage_ReplacePlaneChar::OnTapLeftBtn() {
    // The action is taken out of the field before it runs, so a second tap, even one made during
    // the call, finds nothing to run.
    const Action run = std::exchange(leftBtnTapAction, Action());
    if (run.IsSet())
        run();
    OnTapClose();
}

void ConfirmPage_ReplacePlaneChar::OnTapRightBtn() {
    // Cleared before the call for the same reason as on the left, so a confirmed step runs once
    // per showing.
    const Action run = std::exchange(rightBtnTapAction, Action());
    if (run.IsSet())
        run();
    OnTapClose();
}

} // namespace ZarnGUI
