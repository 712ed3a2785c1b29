/*
 * Moves the caller's texts and OK handler out of the page parameters on every bring-in. The texts
 * go to bound properties, the handler to a delegate that the OK button runs.
 */
#include "game/ui/pages/pop_page_appraise.h"

#include "engine/reflect/convert.h"

namespace ZarnGUI {
namespace {

// Null when absent, which the bound label shows as nothing.
std::string PopText(PageParam& param, std::string_view key) {
    engine::Value value;
    const bool present = param.TryGetValue(key, value);
    // Removed even when null, so a later showing without this key gets an empty text, not the old
    // one.
    param.Remove(key);
    return present ? value.ToString() : std::string();
}

} // namespace

void PopPage_Appraise::OnCreate() {}

void PopPage_Appraise::OnBringIn() {
    _privateTitleProperty.SetValue(PopText(Param, "title"));
    _privateTipsProperty.SetValue(PopText(Param, "tips"));
    _privateCancelTextProperty.SetValue(PopText(Param, "cancelText"));
    _privateOKTextProperty.SetValue(PopText(Param, "okText"));
    engine::Value handle;
    // Without a handler the delegate is reset, so one from an earlier showing cannot run again.
    okCallBack = Param.TryGetValue("okHandle", handle) ? engine::FromValue<engine::Delegate<void()>>(handle)
                                                       : engine::Delegate<void()>();
    Param.Remove("okHandle");
}

void PopPage_Appraise::OnTapCancel() {
    Hide(true);
}

void PopPage_Appraise::OnTapOk() {
    if (okCallBack)
        okCallBack();
}

} // namespace ZarnGUI
