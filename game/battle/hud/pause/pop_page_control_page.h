#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// The battle's control settings: fly by the on-screen stick or by tilt, invert the vertical
/// axis, or open the layout editor. The first-flight tutorial shows it too, with nothing chosen
/// and the battle paused, and waits for the player to choose a mode before confirming.
class PopPage_ControlPage : public AbstractPage {
public:
    bool IsControlPad() const { return _privateIsControlPadProperty.Value; }
    bool IsGravity() const { return _privateIsGravityProperty.Value; }
    bool IsInvertY() const { return _privateIsInvertYProperty.Value; }
    bool IsSelectedControl() const { return _privateIsSelectedControlProperty.Value; }
    bool IsInTutorial() const { return _privateIsInTutorialProperty.Value; }
    /// Confirm can be taken: always, but in the tutorial only once a control is chosen.
    bool CanConfirm() const { return _privateCanConfirmProperty.Value; }

    void ClickControlPad();
    void ClickGravity();
    void ClickInvertY();
    void ClickBack();
    void ClickConfirm();
    void OnTapKeyposition();
    void OnTapClose() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::BoolProperty _privateIsControlPadProperty;
    Zarn::BoolProperty _privateIsGravityProperty;
    Zarn::BoolProperty _privateIsInvertYProperty;
    Zarn::BoolProperty _privateIsSelectedControlProperty;
    Zarn::BoolProperty _privateIsInTutorialProperty;
    Zarn::BoolProperty _privateCanConfirmProperty;

    void Choose(bool controlPad);
};

} // namespace ZarnGUI
