#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <vector>

namespace ZarnGUI {

/// The settings pop-up: two tabs of its own (the settings and the controls and display) and the
/// pages that open inside it (languages, permissions, device link). Those inner pages leave a way
/// back on the pop-up's stack of back actions; the return button runs the newest one and is shown
/// only while the stack holds any.
class PopPage_SettingPage : public AbstractPage {
public:
    using BackAction = engine::Delegate<void()>;

    static constexpr const char* kPageName = "PopPage_SettingPage";
    static constexpr const char* kSettingsTab = "Setting_Settings";
    static constexpr const char* kCustomizeTab = "Setting_Customize";

    bool ReturnActive() const { return _privateReturnActiveProperty.Value; }
    int ActiveIndex() const { return _privateActiveIndexProperty.Value; }

    /// The first argument is the tab's index: 0 the settings, anything else the controls. An
    /// empty list does nothing.
    void ClickTabBtn(engine::ValueList args);
    void SelectTab(int index);
    /// The pop-up's own view again: its active tab, with the back stack emptied.
    void ShowActiveTab() { SelectTab(ActiveIndex()); }
    /// Pushes the action unless it already is on top.
    void SetFuncBack(BackAction action);
    void OnTapReturn();
    void ClearFuncBack();
    void AutoSetActive();
    std::size_t BackCount() const { return OnTapBack.size(); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::BoolProperty _privateReturnActiveProperty;
    Zarn::IntProperty _privateActiveIndexProperty;
    /// Newest last.
    std::vector<BackAction> OnTapBack;
};

} // namespace ZarnGUI
