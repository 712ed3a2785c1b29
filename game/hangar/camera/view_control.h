#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/hangar/camera/smooth_input_calc.h"
#include "game/planes/equipment/equipment_type.h"

#include <vector>

namespace engine {
class DragGesture;
class PinchGesture;
class Transform;
} // namespace engine

namespace Zarn {

enum class ViewStatus : std::int32_t { Normal = 0, Focusing = 1, Focused = 2, Backing = 3 };
enum class TouchScheme : std::int32_t { TouchScheme1 = 0, TouchScheme2 = 1 };

/// Speeds, limits and per-screen offsets of the hangar's orbiting camera.
struct CameraOrbitParams {
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float xSpeedScale = 0.5f;
    float ySpeedScale = 0.25f;
    float zoomMinLimit = 16.0f;
    float zoomMaxLimit = 21.0f;
    float zoomSpeed = 10.0f;
    std::vector<float> extraDistance;
    std::vector<float> extraXOffset;
    std::vector<float> equipExtraXOffset;
};

/// The camera that looks at the plane on the hangar stand. It hangs on a rig of three transforms
/// (yaw, tilt under it, distance under that); drags turn it with some inertia, a pinch zooms the
/// close-up, and a short eased tween carries it between the normal view and the close-up. Left
/// alone in the close-up it turns slowly by itself.
class ViewControl : public ComponentSingleton<ViewControl> {
public:
    static constexpr std::int32_t INVALID_FINGER_IDX = -2;
    static constexpr float StopScrollValue = 0.0001f;
    static inline float AutoRotateAfterDrag = 5.0f;
    static inline float autoRotateSpeed = -3.5f;

    CameraOrbitParams cameraOribitParams;
    engine::Ref<engine::Transform> rotateTrans;
    engine::Ref<engine::Transform> tiltTrans;
    engine::Ref<engine::Transform> distanceTrans;
    std::vector<float> initDistance;
    std::vector<float> focusDistance;
    float enterFocusTweenSustain = 0.5f;
    engine::Vector3 initEuler{18, 0, 0};
    engine::Vector3 focusEuler{16, 70, 0};
    engine::Vector3 techFocusEuler{23.5f, -50, 0};
    TouchScheme activeTouchScheme3 = TouchScheme::TouchScheme2;

    void Focus(bool forward);
    void SetViewStatus(ViewStatus status);
    /// Turns the camera, at the distance it stands, to the part of the plane that takes the kind
    /// of equipment (the installation tab's kind tabs ask for it).
    void AutoFocusEquipment(Zarn::EquipmentType type);
    void OnTapEquipmentSubtab(Zarn::EquipmentType type);
    ViewStatus Status() const { return vStatus; }
    bool IsTweening() const { return __isTweening; }
    void ResetToInitPosAndRot();
    void SetCameraFOV();
    static bool InAlterationPage();
    bool InTechPage() const;
    bool InEquipInstallPage() const;
    static bool CanDrag();
    static bool IsTouchedGUI(engine::Vector2 position);
    static float GetScreenRate();
    float GetInitDistance() const;
    float GetFocusDistance() const;
    float GetExtraDistance() const;
    float GetExtraXOffset() const;
    float GetEquipExtraXOffset() const;
    float GetXOffset() const;
    void SetHorizAngle(float degrees);
    void SetTiltAngle(float degrees);
    void SetViewDistance(float distance, float xOffset);
    void PrepareAutoRotate();
    void HandleTouchInput(bool touched, float dx, float dy);
    float TweenToDest(float duration);
    void ZoomCamera();
    float InputX() const { return inputX; }
    float InputY() const { return inputY; }

protected:
    void Construct() override;
    void Release() override {}
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void OnDrag(engine::DragGesture& gesture);
    void OnPinch(engine::PinchGesture& gesture);
    void OnInTechPage(bool value) { _inTechPage = value; }
    void OnInEquipInstallPage(bool value) { _inEquipInstallPage = value; }
    void OnSwitchRotateMode() {}
    void ApplyPose(float distance);

    float inputX = 0.0f;
    float inputY = 0.0f;
    SmoothInputCalc smoothInputCalc;
    bool __isTweening = false;
    float extraDistance = 0.0f;
    bool _inTechPage = false;
    bool _inEquipInstallPage = false;
    bool isDraging = false;
    double finishDragingTime = -1.0;
    engine::AnimationCurve tweenToDestCurve;
    ViewStatus vStatus = ViewStatus::Normal;
    double enterStateTime = 0.0;
    float targetDistance = 0.0f;
    engine::Vector3 targetEuler;
    float disBeforeEnterState = 0.0f;
    engine::Vector3 eulerBebeforeEnterState;
    float _scrollWheel = 0.0f;
};

} // namespace Zarn
