/*
 * Fills the bound texts, icon and icon scale from the page parameters at bring-in, and empties
 * those parameters at dismissal. The reads leave the keys in place, so it is the clearing that
 * keeps one showing's values out of the next.
 */
#include "game/ui/pages/pop_page_lock.h"

#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

PopPage_Lock::PopPage_Lock() {
    _privateIconScaleProperty.SetValue(engine::Vector3::One());
    _privateCloseVisibleProperty.SetValue(true);
}

void PopPage_Lock::OnCreate() {}

std::string PopPage_Lock::Text(std::string_view key) const {
    engine::Value value;
    // A missing or null value becomes an empty text.
    return Param.TryGetValue(key, value) ? value.ToString() : std::string();
}

void PopPage_Lock::OnBringIn() {
    _privateTitleProperty.SetValue(Text("title"));
    _privateMsgProperty.SetValue(Text("msg"));
    _privateHintProperty.SetValue(Text("hint"));
    _privateIconProperty.SetValue(Text("icon"));
    // The localised "OK" stands in only when no text was given; an empty string passed by the
    // caller is kept.
    _privateBtnTxtProperty.SetValue(Param.ContainsKey("btnTxt") ? Text("btnTxt")
                                                                : Zarn::LanguageManager::GetValue("OK"));
    const float scale = Param.TryGet<float>("scale", 1.0f);
    _privateIconScaleProperty.SetValue(engine::Vector3(scale, scale, scale));
}

void PopPage_Lock::OnTapBtn() {
    OnTapClose();
}

void PopPage_Lock::OnDismiss(bool destroyed) {
    if (Param.Count() > 0)
        Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
