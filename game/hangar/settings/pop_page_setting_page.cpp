/*
 * Switches between two tabs and keeps a stack of back actions, which the return button runs newest
 * first. Each change to the stack is followed by AutoSetActive, so the button is active only while
 * an action is left.
 */
#include "game/hangar/settings/pop_page_setting_page.h"

#include "game/hangar/settings/choice_buttons.h"

namespace ZarnGUI {

void PopPage_SettingPage::OnCreate() {
    _privateActiveIndexProperty.SetValue(0);
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_SettingPage::OnBringIn() {
    ShowActiveTab();
}

void PopPage_SettingPage::ClickTabBtn(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    SelectTab(args[0].ToInt32());
}

void PopPage_SettingPage::SelectTab(int index) {
    _privateActiveIndexProperty.SetValue(index);
    ShowTabPage(index == 0 ? kSettingsTab : kCustomizeTab, nullptr);
    ClearFuncBack();
}

void PopPage_SettingPage::SetFuncBack(BackAction action) {
    if (!action.IsSet())
        return;
    // An action equal to the newest is not stacked again, though A, B, A keeps all three.
    if (OnTapBack.empty() || !(OnTapBack.back() == action))
        OnTapBack.push_back(std::move(action));
    AutoSetActive();
}

void PopPage_SettingPage::OnTapReturn() {
    if (OnTapBack.empty()) {
        AutoSetActive();
        return;
    }
    // The action leaves the stack before it runs, so it can itself add or clear entries.
    BackAction action = std::move(OnTapBack.back());
    OnTapBack.pop_back();
    AutoSetActive();
    action();
}

void PopPage_SettingPage::ClearFuncBack() {
    OnTapBack.clear();
    AutoSetActive();
}

void PopPage_SettingPage::AutoSetActive() {
    _privateReturnActiveProperty.SetValue(!OnTapBack.empty());
}

} // namespace ZarnGUI
