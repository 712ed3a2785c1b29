#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// The battle's pause menu. Offline it stops game time and offers to surrender; online the battle
/// goes on behind it, and only a dead player watching teammates is offered to leave, back to the
/// hangar without a result. From here the player reaches the control settings and, flying by
/// tilt, the calibration.
class PopPage_PausePage : public AbstractPage {
public:
    bool ExitButtonVisible() const { return _privateExitButtonVisibleProperty.Value; }
    bool ExitWatch() const { return _privateExitWatchProperty.Value; }
    bool IsControlPad() const { return _privateIsControlPadProperty.Value; }

    void Click_Resume();
    void Click_Setting();
    void ClickRecalibrate();
    void Click_Surrender();
    void OnTapClose() override;

    /// Resumes game time and the battle's sound.
    static void StopPause();

    /// The buttons shown, top down, by their object names: the frame fits these.
    std::vector<std::string> Rows() const;

    static constexpr float kRowHeight = 96.0f;
    static constexpr float kRowGap = 24.0f;
    /// The space above the first button, within the body, and under the last, to the frame's edge.
    static constexpr float kTopInset = 24.0f;
    static constexpr float kBottomInset = 40.0f;

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    /// Sizes the frame to the buttons shown and stacks them from the top, leaving no empty band.
    void FitFrame();

    Zarn::BoolProperty _privateExitButtonVisibleProperty;
    Zarn::BoolProperty _privateExitWatchProperty;
    Zarn::BoolProperty _privateIsControlPadProperty;
    bool isInTutorial = false;
};

} // namespace ZarnGUI
