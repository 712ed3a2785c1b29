#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// The tilt calibration: a five-second countdown in real time, after which the way the device
/// is held becomes level flight. Offline the battle waits meanwhile; online it goes on. The
/// player may accept the current hold at once.
class PopPage_CalibratePage : public AbstractPage {
public:
    static constexpr float TotalTime = 5.0f;

    std::int32_t CalibrateTime() const { return _privateCalibrateTimeProperty.Value; }
    bool Timing() const { return _timing; }

    void OnTapAcceptNow();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::IntProperty _privateCalibrateTimeProperty;
    float _leftTime = 0.0f;
    bool _timing = false;
};

} // namespace ZarnGUI
