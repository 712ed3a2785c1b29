#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/fly_ctl_params.h"

#include <memory>

namespace Zarn {

class AerobaticsManager;
class ExecuteOrder;
class FlyControl;
class PlayerPlaneAction;
class SpeedControl;

/// The player's hand on the plane: each frame it takes the stick and gives it either to the
/// running manoeuvre or to the flight control, then moves the plane forward at the current
/// speed. During a manoeuvre the stick is still read, but the manoeuvre flies the plane.
class PlayerControl5 : public engine::Component {
public:
    PlayerControl5();
    ~PlayerControl5() override;

    void StartOfPlayerControl();
    void UpdateOfPlayerControl();
    void StartAerobatic(AerobaticType aerobaticType, bool isHorizontalLeft);
    /// A manoeuvre hands control back: normal flight resumes beside its finishing step.
    void SetSpecialReset();
    const FlyCtlParams& GetFlyCtrParams() const;

    AerobaticType GetAerobaticType() const { return _aerobaticType; }
    AerobaticType AerobaticType() const { return _aerobaticType; }
    bool AerobaticLastStep() const { return _aerobaticLastStep; }
    void SetAerobaticLastStep(bool lastStep) { _aerobaticLastStep = lastStep; }

    FlyControl* GetFlyControl() const { return flyControl.get(); }
    AerobaticsManager* GetAerobaticsManager() const { return _aerobaticsManager.get(); }

    bool IsAerobatic = false;
    /// The largest model roll in degrees; "flycontrolparam" may replace it.
    float maxFighterAngle = 60.0f;

private:
    Zarn::AerobaticType _aerobaticType = Zarn::AerobaticType::None;
    bool _aerobaticLastStep = false;
    bool _aerobaticFlag = true;
    bool _resetFighter = false;
    engine::Ref<engine::Transform> modelTF;
    engine::Ref<ExecuteOrder> executeOrder;
    engine::Ref<SpeedControl> speedControl;
    engine::Ref<PlayerPlaneAction> _playerPlaneAction;
    std::unique_ptr<FlyControl> flyControl;
    std::unique_ptr<AerobaticsManager> _aerobaticsManager;
};

} // namespace Zarn
