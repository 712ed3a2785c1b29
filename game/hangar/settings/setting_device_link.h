#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

class PopPage_SettingPage;

/// The settings tab that moves a game account onto another device. The old device asks the
/// game server for a one-time code, shown with its remaining validity; the new device types it
/// and is moved onto that account. Devices of one store platform move through the platform
/// account's binding instead, so the tab sends the player there. It lives inside the settings
/// pop-up only: every panel change leaves its way back on the pop-up's back stack.
class Setting_DeviceLink : public AbstractPage {
public:
    static constexpr const char* kPageName = "Setting_DeviceLink";
    static constexpr std::size_t kCodeLength = 12;
    static constexpr const char* kLinkSprite = "H_BTN_Orange_S";
    static constexpr const char* kGreySprite = "H_BTN_Gray_S";

    /// The step-5 input field, set by the template; may be absent.
    engine::Ref<engine::InputField> Input;

    int Step() const { return _privateStepProperty.Value; }
    const std::string& LinkSameSystem() const { return _privateLinkSameSystemProperty.Value; }
    const std::string& LinkSameSystemTitle() const { return _privateLinkSameSystemTitleProperty.Value; }
    const std::string& LinkSameSystemMsg() const { return _privateLinkSameSystemMsgProperty.Value; }
    const std::string& DataBindingWarning() const { return _privateDataBindingWarningProperty.Value; }
    bool ButtonVisible() const { return _privateButtonVisibleProperty.Value; }
    const std::string& ButtonText() const { return _privateButtonTextProperty.Value; }
    const std::string& SecurityCode() const { return _privateSecurityCodeProperty.Value; }
    int EffectiveTime() const { return _privateEffectiveTimeProperty.Value; }
    const std::string& EffectiveTimeStr() const { return _privateEffectiveTimeStrProperty.Value; }
    const std::string& InputCode() const { return _privateInputCodeProperty.Value; }
    void SetInputCode(std::string code);
    const std::string& ButtonSprite() const { return _privateButtonSpriteProperty.Value; }
    const std::string& WrongAccountErrorTitle() const { return _privateWrongAccountErrorTitleProperty.Value; }
    const std::string& WrongAccountErrorMsg() const { return _privateWrongAccountErrorMsgProperty.Value; }

    void ClickStart();
    void ClickOldDevice();
    void ClickNewDevice();
    void ClickSameSystem();
    void ClickOtherSystem();
    void ClickButton();
    void ClickLinkDevice();
    void OnInputChanged();
    void ClickOk();
    /// Shows a code the server made, unless the player has left the old-device panel meanwhile.
    void UpdateSecurityCode(const std::string& code, double effectiveTime);
    void CountDown();
    void BindingSuccess();
    /// The settings pop-up this tab belongs to; none when it sits in another page.
    PopPage_SettingPage* GetParent() const;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    /// The back action of the inner panels: the start panel again, with the stack emptied.
    void BackToStart();
    void PushBackToStart();
    static std::string PlatformKey(const std::string& head, const std::string& tail);
    static bool IsBindingPlatform();

    Zarn::IntProperty _privateStepProperty;
    Zarn::Property<std::string> _privateLinkSameSystemProperty;
    Zarn::Property<std::string> _privateLinkSameSystemTitleProperty;
    Zarn::Property<std::string> _privateLinkSameSystemMsgProperty;
    Zarn::Property<std::string> _privateDataBindingWarningProperty;
    Zarn::BoolProperty _privateButtonVisibleProperty;
    Zarn::Property<std::string> _privateButtonTextProperty;
    Zarn::Property<std::string> _privateSecurityCodeProperty;
    Zarn::IntProperty _privateEffectiveTimeProperty;
    Zarn::Property<std::string> _privateEffectiveTimeStrProperty;
    Zarn::Property<std::string> _privateInputCodeProperty;
    Zarn::Property<std::string> _privateButtonSpriteProperty{std::string(kGreySprite)};
    Zarn::Property<std::string> _privateWrongAccountErrorTitleProperty;
    Zarn::Property<std::string> _privateWrongAccountErrorMsgProperty;
    double _effectiveTime = -1;
    bool _listening = false;
};

} // namespace ZarnGUI
