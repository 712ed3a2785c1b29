#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace Zarn {

class ExecuteOrder;
class PlayerControl5;
class ZoomCameraCombine;

/// Keeps the player inside the battle area. Beyond the horizontal limit or above the height limit
/// it takes the controls, turns the plane level toward the centre and glides it back, with a hint
/// on screen, for at least a few seconds and until the plane is inside again. It never cuts into
/// a manoeuvre.
class PlayerAutoPilot : public engine::Component {
public:
    static constexpr engine::Vector3 CenterPoint{0.0f, 1500.0f, 0.0f};
    static constexpr float AutoPilotingPersistTime = 2.5f;
    static constexpr float HorizLimit = 7200.0f;
    static constexpr float MaxHeigh = 4500.0f;
    static constexpr float PlayerPilotPositionTime = 10.0f;
    static constexpr float CameraPilotPositionTim = 1.0f;
    static constexpr float kTurnRate = 50.0f;
    static constexpr float kCameraTurnRate = 30.0f;
    static constexpr float kCameraReturnRate = 30.0f;

    void StartOfPlayerAutoPilot(ExecuteOrder& executeOrder);
    void StartAutoPiloting();
    void EndAutoPiloting();
    bool IsAutoPiloting() const { return _isAutoPiloting; }
    bool IsCanDoAutoPoliting() const;
    /// Whether the plane is out of bounds; shows the reason when it is.
    bool IsInAutoPolitingCondition();
    static bool IsOutHorizLimit(float x, float y, float z);
    void DoPosition();
    void DoRotate();

    /// The hint key shown last ("Too Far", "Too High"), empty while none shows.
    const std::string& Hint() const { return _hint; }

protected:
    void OnFrame() override;

private:
    bool _isAutoPiloting = false;
    double _startTime = 0.0;
    engine::Quaternion _destQua;
    engine::Vector3 _playerPositionVelocity;
    engine::Vector3 _cameraPositionVelocity;
    float _fighterRollVelocity = 0.0f;
    std::string _hint;
    engine::Ref<ExecuteOrder> executeOrder;
    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<engine::Transform> modelTF;
    engine::Ref<engine::Transform> carmeraOffsetTF;
    engine::Ref<ZoomCameraCombine> zoomCameraCombine;
};

} // namespace Zarn
