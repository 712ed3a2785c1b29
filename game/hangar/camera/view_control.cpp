/*
 * Moves the hangar camera around the shown plane, either by a timed tween or by the player's
 * touch. SetViewStatus and AutoFocusEquipment record a start pose and a target and set
 * __isTweening; OnLateFrame then runs TweenToDest until it arrives, and drags are ignored
 * meanwhile. Afterwards OnDrag and OnPinch change inputX, inputY and targetDistance, and
 * OnLateFrame adds inertia, applies the limits and writes the pose. Both ways end in ApplyPose,
 * which splits the pose over three transforms: turn, tilt and distance.
 */
#include "game/hangar/camera/view_control.h"

#include "engine/input/gestures/gesture.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/input/ext_gestures.h"
#include "game/core/base/messenger.h"
#include "game/core/math/math_util.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/carousel/han.h"
#include "game/ui/pages/page_mgr.h"

#include <cmath>

namespace Zarn {

namespace {

// The first entry is for wide screens, the second for the rest: 1920 by 1080 gives 1.78 and takes
// list[0], 1024 by 768 gives 1.33 and takes list[1]. A list with fewer than two entries is
// ignored.
float Pick(const std::vector<float>& list, float fallback) {
    if (list.size() < 2)
        return fallback;
    return ViewControl::GetScreenRate() > 1.5f ? list[0] : list[1];
}

// Screens report no density; a phone's usual one turns a pinch's pixels into inches.
constexpr float kScreenDpi = 160.0f;

} // namespace

void ViewControl::Construct() {
    // Starts steep and ends flat. OnLateFrame ends the tween when the curve's value reaches 1, so
    // the last key must not fall below that.
    tweenToDestCurve.AddKey(engine::Keyframe{0.0f, 0.0f, 3.245f, 3.245f});
    tweenToDestCurve.AddKey(engine::Keyframe{1.0f, 1.0f, 0.0f, 0.0f});
}

void ViewControl::OnEnabled() {
    // Every listener added here has its match in OnDisabled; one left behind would keep calling a
    // disabled view.
    Messenger<>::AddListener("HangarSwitchRotateMode", {this, &ViewControl::OnSwitchRotateMode});
    Messenger<bool>::AddListener("MSG_InTechPage", {this, &ViewControl::OnInTechPage});
    Messenger<bool>::AddListener("MSG_InEquipInstallPage", {this, &ViewControl::OnInEquipInstallPage});
    Messenger<EquipmentType>::AddListener("MSG_TapEquipmentSubtab", {this, &ViewControl::OnTapEquipmentSubtab});
    ExtGestures::OnDragEvt.Add({this, &ViewControl::OnDrag});
    ExtGestures::OnPinchEvt.Add({this, &ViewControl::OnPinch});
}

void ViewControl::OnDisabled() {
    Messenger<>::RemoveListener("HangarSwitchRotateMode", {this, &ViewControl::OnSwitchRotateMode});
    Messenger<bool>::RemoveListener("MSG_InTechPage", {this, &ViewControl::OnInTechPage});
    Messenger<bool>::RemoveListener("MSG_InEquipInstallPage", {this, &ViewControl::OnInEquipInstallPage});
    Messenger<EquipmentType>::RemoveListener("MSG_TapEquipmentSubtab", {this, &ViewControl::OnTapEquipmentSubtab});
    ExtGestures::OnDragEvt.Remove({this, &ViewControl::OnDrag});
    ExtGestures::OnPinchEvt.Remove({this, &ViewControl::OnPinch});
}

void ViewControl::OnFirstFrame() {
    SetCameraFOV();
}

void ViewControl::Focus(bool forward) {
    SetViewStatus(forward ? ViewStatus::Focusing : ViewStatus::Backing);
}

void ViewControl::SetViewStatus(ViewStatus status) {
    vStatus = status;
    enterStateTime = engine::Time::GameTime();
    __isTweening = true;
    switch (status) {
    case ViewStatus::Focusing:
        targetDistance = GetFocusDistance();
        targetEuler = InTechPage() ? techFocusEuler : focusEuler;
        break;
    case ViewStatus::Focused:
        PrepareAutoRotate();
        break;
    case ViewStatus::Normal:
    case ViewStatus::Backing:
        targetDistance = GetInitDistance();
        targetEuler = initEuler;
        break;
    }
    // Measured from the live transforms, so a change of status in mid tween goes on from the pose
    // on screen. ApplyPose writes the distance as a negative local z, hence the absolute value.
    disBeforeEnterState = distanceTrans ? std::fabs(distanceTrans->GetLocalPosition().z) : 0.0f;
    eulerBebeforeEnterState = {tiltTrans ? tiltTrans->GetLocalEulerAngles().x : 0.0f,
                               rotateTrans ? rotateTrans->GetLocalEulerAngles().y : 0.0f, 0.0f};
}

void ViewControl::AutoFocusEquipment(EquipmentType type) {
    vStatus = ViewStatus::Focusing;
    enterStateTime = engine::Time::GameTime();
    __isTweening = true;
    PrepareAutoRotate();
    // The distance stays: only the angles turn to the part of the plane that holds the kind.
    const float distance = distanceTrans ? std::fabs(distanceTrans->GetLocalPosition().z) : 0.0f;
    // ApplyPose adds the extra distance again, so it is taken off here: at z -28 with an extra 10,
    // 18 is kept and -(18 + 10) puts the camera back at -28.
    disBeforeEnterState = distance - (InAlterationPage() ? GetExtraDistance() : 0.0f);
    targetDistance = disBeforeEnterState;
    eulerBebeforeEnterState = {tiltTrans ? tiltTrans->GetLocalEulerAngles().x : 0.0f,
                               rotateTrans ? rotateTrans->GetLocalEulerAngles().y : 0.0f, 0.0f};
    switch (type) {
    case EquipmentType::armor:
        targetEuler = {35.0f, -150.0f, 0.0f};
        break;
    case EquipmentType::engine:
        targetEuler = {4.0f, -175.0f, 0.0f};
        break;
    case EquipmentType::crane:
        targetEuler = {0.0f, 60.0f, 0.0f};
        break;
    case EquipmentType::radar:
        targetEuler = {10.0f, -15.0f, 0.0f};
        break;
    default:
        // Kinds without a view of their own keep the present angles, so the tween turns nothing.
        targetEuler = eulerBebeforeEnterState;
        break;
    }
}

void ViewControl::OnTapEquipmentSubtab(EquipmentType type) {
    AutoFocusEquipment(type);
}

void ViewControl::ResetToInitPosAndRot() {
    SetHorizAngle(initEuler.y);
    SetTiltAngle(initEuler.x);
    SetViewDistance(-GetInitDistance(), 0.0f);
}

void ViewControl::SetCameraFOV() {
    engine::Camera* camera = GetGameObject().GetComponentInChildren<engine::Camera>();
    if (camera != nullptr)
        camera->fieldOfView = GetScreenRate() > 1.5f ? 45.0f : 50.0f;
}

bool ViewControl::InAlterationPage() {
    return ZarnGUI::PageMgr::IsPageActive("PopPage_Alteration");
}

bool ViewControl::InTechPage() const {
    return ZarnGUI::PageMgr::IsPageActive("PopPage_TechPage") || _inTechPage;
}

bool ViewControl::InEquipInstallPage() const {
    return ZarnGUI::PageMgr::IsPageActive("Equipment_Install") || _inEquipInstallPage;
}

bool ViewControl::CanDrag() {
    return ZarnGUI::PageMgr::IsPageActive("MainPage") || ZarnGUI::PageMgr::IsPageActive("CloseUpPage") ||
           ZarnGUI::PageMgr::IsPageActive("PopPage_Alteration");
}

bool ViewControl::IsTouchedGUI(engine::Vector2) {
    // The position is not looked at: while the share page is active, any touch counts as on the
    // interface.
    return ZarnGUI::PageMgr::IsPageActive("SharePage");
}

float ViewControl::GetScreenRate() {
    // A height of 0 would divide by zero; the rate of 1 then selects the narrow-screen values.
    return engine::Screen::height > 0 ? static_cast<float>(engine::Screen::width) / engine::Screen::height : 1.0f;
}

float ViewControl::GetInitDistance() const {
    return Pick(initDistance, 20.0f);
}

float ViewControl::GetFocusDistance() const {
    return Pick(focusDistance, 18.0f);
}

float ViewControl::GetExtraDistance() const {
    return Pick(cameraOribitParams.extraDistance, 10.0f);
}

float ViewControl::GetExtraXOffset() const {
    return Pick(cameraOribitParams.extraXOffset, 10.0f);
}

float ViewControl::GetEquipExtraXOffset() const {
    return Pick(cameraOribitParams.equipExtraXOffset, 8.0f);
}

float ViewControl::GetXOffset() const {
    if (!InAlterationPage())
        return 0.0f;
    if (InTechPage())
        return GetExtraXOffset();
    if (InEquipInstallPage())
        return GetEquipExtraXOffset();
    // With neither sub-page open, the offset last applied stays, as ApplyPose stores it in
    // extraDistance; closing the tech page thus does not shift the view sideways.
    return extraDistance;
}

void ViewControl::SetHorizAngle(float degrees) {
    if (rotateTrans)
        rotateTrans->SetLocalEulerAngles({0, degrees, 0});
}

void ViewControl::SetTiltAngle(float degrees) {
    if (tiltTrans)
        tiltTrans->SetLocalEulerAngles({degrees, 0, 0});
}

void ViewControl::SetViewDistance(float distance, float xOffset) {
    if (distanceTrans)
        distanceTrans->SetLocalPosition({xOffset, 0, distance});
}

void ViewControl::PrepareAutoRotate() {
    // Takes the shown angles into the input fields, so that free control starts from the present
    // pose without a jump.
    if (rotateTrans)
        inputX = rotateTrans->GetLocalEulerAngles().y;
    if (tiltTrans)
        inputY = tiltTrans->GetLocalEulerAngles().x;
}

void ViewControl::HandleTouchInput(bool touched, float dx, float dy) {
    smoothInputCalc.SmoothInput(touched, dx, dy, inputX, inputY);
    const bool closeUp = CameraCloseUp::Exist() && CameraCloseUp::Inst()->IsCloseUp;
    // The view turns by itself only in the close-up, with no drag going on and more than
    // AutoRotateAfterDrag passed since the last one ended.
    if (closeUp && !isDraging && engine::Time::GameTime() - finishDragingTime > AutoRotateAfterDrag)
        inputX += autoRotateSpeed * engine::Time::DeltaTime();
}

void ViewControl::ApplyPose(float distance) {
    SetHorizAngle(inputX);
    SetTiltAngle(inputY);
    const float extra = InAlterationPage() ? GetExtraDistance() : 0.0f;
    const float xOffset = GetXOffset();
    extraDistance = xOffset;
    SetViewDistance(-(distance + extra), xOffset);
}

float ViewControl::TweenToDest(float duration) {
    const float t = engine::Mathf::Clamp01(static_cast<float>((engine::Time::GameTime() - enterStateTime) / duration));
    const float e = tweenToDestCurve.Evaluate(t);
    // LerpAngle goes the short way round: from 350 to 10 degrees it turns 20 forward, not 340
    // back.
    inputX = engine::Mathf::LerpAngle(eulerBebeforeEnterState.y, targetEuler.y, e);
    inputY = engine::Mathf::LerpAngle(eulerBebeforeEnterState.x, targetEuler.x, e);
    ApplyPose(engine::Mathf::Lerp(disBeforeEnterState, targetDistance, e));
    return e;
}

void ViewControl::ZoomCamera() {
    // Outside the focused state targetDistance holds the goal of the normal view or of a tween,
    // which the zoom limits must not cut.
    if (vStatus != ViewStatus::Focused)
        return;
    if (std::fabs(_scrollWheel) > StopScrollValue)
        targetDistance -= engine::Time::DeltaTime() * (_scrollWheel > 0 ? 1.0f : -1.0f) * cameraOribitParams.zoomSpeed;
    targetDistance =
        engine::Mathf::Clamp(targetDistance, cameraOribitParams.zoomMinLimit, cameraOribitParams.zoomMaxLimit);
}

void ViewControl::OnLateFrame() {
    // The tween owns the pose until it arrives, so inertia, zoom and limits wait.
    if (__isTweening) {
        if (TweenToDest(enterFocusTweenSustain) >= 1.0f) {
            __isTweening = false;
            // The arrival pose becomes the base for touch control, and Backing settles as Normal.
            PrepareAutoRotate();
            vStatus = vStatus == ViewStatus::Focusing ? ViewStatus::Focused : ViewStatus::Normal;
        }
        return;
    }
    // During a drag OnDrag feeds the input itself; a call from here would count as a lifted finger
    // and add inertia on top.
    if (activeTouchScheme3 == TouchScheme::TouchScheme2 && !isDraging)
        HandleTouchInput(false, 0.0f, 0.0f);
    ZoomCamera();
    // The limits come after the input and before the pose, so inertia cannot carry the shown tilt
    // past them.
    inputY = MathUtil::ClampAngle(inputY, cameraOribitParams.yMinLimit, cameraOribitParams.yMaxLimit);
    inputX = MathUtil::ClampAngle(inputX, -360.0f, 360.0f);
    ApplyPose(targetDistance);
}

void ViewControl::OnDrag(engine::DragGesture& gesture) {
    if (activeTouchScheme3 != TouchScheme::TouchScheme2 || Han::AutoRotate() || __isTweening ||
        IsTouchedGUI(gesture.startPosition))
        return;
    auto settings = ProfileMgr::Get<LocalSettings>();
    // On the main page a swipe type of 0 leaves the view alone; without settings the drag goes
    // through.
    if (ZarnGUI::PageMgr::IsPageActive("MainPage") && settings && settings->SwipeScreenType() == 0)
        return;
    switch (gesture.phase) {
    case engine::GesturePhase::Started:
        isDraging = true;
        finishDragingTime = -1.0;
        break;
    case engine::GesturePhase::Updated:
        if (CanDrag()) {
            // A swipe over the full width makes one turn at a scale of 1: 320 pixels on a 1280
            // wide screen give 90 degrees.
            const float dx = gesture.deltaMove.x / static_cast<float>(engine::Screen::width) * 360.0f *
                             cameraOribitParams.xSpeedScale;
            const float dy = gesture.deltaMove.y / static_cast<float>(engine::Screen::height) * 360.0f *
                             cameraOribitParams.ySpeedScale;
            HandleTouchInput(true, dx, dy);
        }
        break;
    case engine::GesturePhase::Ended:
        isDraging = false;
        finishDragingTime = engine::Time::GameTime();
        break;
    default:
        break;
    }
}

void ViewControl::OnPinch(engine::PinchGesture& gesture) {
    if (vStatus != ViewStatus::Focused || !CanDrag())
        return;
    // The size counts just against StopScrollValue; beyond it the sign picks the direction, and a
    // positive delta brings the camera closer. A pinch of 16 pixels becomes 0.1.
    _scrollWheel = gesture.delta / kScreenDpi;
    if (std::fabs(_scrollWheel) > StopScrollValue)
        targetDistance -= engine::Time::DeltaTime() * (_scrollWheel > 0 ? 1.0f : -1.0f) * cameraOribitParams.zoomSpeed;
    targetDistance =
        engine::Mathf::Clamp(targetDistance, cameraOribitParams.zoomMinLimit, cameraOribitParams.zoomMaxLimit);
}

} // namespace Zarn
