#pragma once

#include "engine/input/gestures/gesture.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base/component_singleton.h"
#include "game/core/math/easing_curves_util.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// Moves the campaign map's view: one finger pans it (and flings it on), a pinch or a two-finger
/// drag zooms it, the view stays inside the map, and a position id flies it to a building. When
/// the map comes back from a battle it replays the flight to the building that was attacked.
///
/// The map lives on the UI canvas, so the "camera" is a point and an orthographic size that the
/// controller turns into the map's own offset and scale: one world unit is 54 canvas units at
/// size 10, as the canvas's 1080 lines are 20 units of an orthographic camera of size 10. The
/// controller keeps a reference point that follows the finger and puts the camera at its negative,
/// which is why building positions are taken negated.
class ViewMapController : public ComponentSingleton<ViewMapController> {
public:
    static constexpr float kUnitsPerWorld = 54.0f;

    engine::Ref<engine::GameObject> MapCanvas;
    /// The map's rectangle; its size (canvas units) gives the edges the view keeps within.
    engine::Ref<engine::RectTransform> Map;
    /// The layer of the building views, each named by its position id; it moves with the map.
    engine::Ref<engine::RectTransform> mapBuildingRoot;
    /// The hint on moving about, fixed at the bottom of the canvas over the building views: the
    /// building layer is clipped a spacing above it.
    engine::Ref<engine::RectTransform> Hint;
    /// The spacing kept between the hint and the building layer's clip, in canvas units.
    static constexpr float kHintGap = 16.0f;

    float minOrthographicSize = 6.0f;
    float maxOrthographicSize = 15.0f;
    float scaleSpeed = 1.0f;
    float endScaleSpringSpeed = 3.0f;
    float moveSpringSpeed = 10.0f;
    float decelerationRate = 0.135f;
    EasingCurvesUtil::EaseType tempEaseType = EasingCurvesUtil::EaseType::easeOutCirc;
    float tempTweenSizeTime = 0.75f;
    float tempTweenPosTime = 0.75f;
    float tempTweenSizeWaitTime = 0.5f;
    EasingCurvesUtil::EaseType tempEaseType2 = EasingCurvesUtil::EaseType::easeInOutSine;
    float tempTweenSizeTime2 = 0.85f;

    /// Gestures off (and the map's buttons untouchable) while true; nothing without a controller.
    static void IgnoreFinger(bool ignore);
    /// The map canvas exists and is active in the hierarchy.
    bool InMap() const;
    bool IgnorFinger() const { return ignoreFinger; }
    bool ForbiddenCtrl() const { return _forbiddenCtrl; }
    void SetForbiddenCtrl(bool value) { _forbiddenCtrl = value; }
    /// Building views drop taps while touches are ignored, within 0.2 s of a drag or pinch move, and
    /// at the end of a touch that dragged the map, however long the finger rested before it lifted.
    bool IsBlockBuildingTap() const;
    bool IsMovingToFocus() const { return isTweeningOrthographicSize || isTweeningPosition; }
    /// Until the map's first frame, and after a battle until the battle's chest has set out for
    /// its button: the map is still showing what the battle brought.
    bool ReturningFromBattle() const { return _returningFromBattle; }
    float CurrentCameraSize() const { return _cameraSize; }
    /// The size the camera is heading for.
    float TargetCameraSize() const { return curOrthographicSize; }
    engine::Vector2 CameraPosition() const { return _cameraPosition; }
    engine::Vector2 Velocity() const { return velocity; }
    float UltimateMinOrthographicSize() const { return 0.8f * minOrthographicSize; }
    float UltimateMaxOrthographicSize() const { return 1.1f * maxOrthographicSize; }

    /// Flies to the building and remembers the way back in the game scope ("FocusBuilding",
    /// "orthographicSize"); a negative size is the current one ÷ 1.8.
    void FocusMissionBuilding(const std::string& posId, float targetSize);
    void FocusBuildingImmediate(const std::string& posId, float targetSize);
    /// Notes the empty chest slots as a battle starts from the map: a slot filled by the time the
    /// map returns holds the chest the battle brought, which then flies into the chest button.
    static void NoteEmptyChestSlots();
    /// The negated map position of the building named by the id; the origin when there is none.
    engine::Vector3 FindBuidingPosition(const std::string& posId) const;

    /// What the map's page lays over the map at the screen's edges, in canvas units: the bar
    /// along the top (its height) and the column of buttons at the right edge (its width, and
    /// the span of its height from the screen's middle, upward positive).
    struct EdgeCover {
        float top = 0.0f;
        float right = 0.0f;
        float rightBottom = 0.0f;
        float rightTop = 0.0f;
    };
    /// The view may go past the map's top and right edges by as much as the page covers there
    /// (and past its bottom edge by the hint), so that a building at those edges can be brought
    /// out from under the bar, the column and the hint.
    void SetEdgeCover(const EdgeCover& cover) { _cover = cover; }
    const EdgeCover& GetEdgeCover() const { return _cover; }

    /// The part of the screen that the page's fixed controls leave to the buildings, in canvas
    /// units from the screen's middle: below the top bar, left of the column's strip and above
    /// the hint. The building layer is clipped to it, so that no building, plate or crate is drawn
    /// or tapped under a fixed control.
    struct ClearArea {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };
    ClearArea BuildingArea() const;

    // The gesture steps, public so that the map's input can be driven without a touch screen.
    void OnGesture(engine::Gesture& gesture);
    void DragMove(engine::Vector2 move, const engine::TouchList& fingers, float unscaledDelta);
    void DragEnd(const engine::TouchList& fingers);
    void Zoom(float delta, bool end);
    /// Pans by a move in screen pixels.
    void Pan(engine::Vector2 screenMove);
    /// One frame of springs, the step toward the target and the fling.
    void Step(float deltaTime, float unscaledDeltaTime, bool touchBegan);

protected:
    void Construct() override;
    void Release() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    float Aspect() const;
    float Scale();
    engine::Vector2 Edge() const;
    engine::Vector3 ClampPoint(engine::Vector3 p) const;
    void SetPosition(engine::Vector3 p);
    void ScaleBy(float s);
    void Apply();
    void KeepNamePlatesOnScreen();
    /// Sets the building layer's clip to the clear area wherever the view now stands.
    void ClipBuildingsToArea();
    /// Where the plate (or a "new" mark) stands under its building when nothing moves it: its
    /// place in the template, noted the first time it is seen.
    float PlateRestY(engine::RectTransform& plate);
    void KeepNewMarksWithTheirBuildings();
    void KeepPromptsInArea();
    void OnDrag(engine::DragGesture& gesture);
    void OnPinch(engine::PinchGesture& gesture);
    engine::Routine TweenSize(float from, bool hasFrom, float to, float time, EasingCurvesUtil::EaseType ease);
    engine::Routine TweenPosition(engine::Vector3 to, float time, std::string posId);
    engine::Routine ReturnFromBattle();

    bool ignoreFinger = false;
    bool _forbiddenCtrl = false;
    bool isInDrag = false;
    bool isInPinch = false;
    bool pinchEnd = false;
    double lastOperateTime = -1.0;
    float lastFingerDis = 0.0f;
    engine::Vector2 velocity;
    /// Whether the finger moved the map in this frame; a frame where it rests slows the fling it
    /// leaves at the lift as a move of nothing would.
    bool _movedThisFrame = false;
    /// Whether the touch under way has moved the map: its lift is the end of a drag, not a tap.
    bool _draggedThisTouch = false;
    float baseScale = 0.0f;
    bool isTweeningOrthographicSize = false;
    bool isTweeningPosition = false;
    bool _returningFromBattle = true;
    float curOrthographicSize = 10.0f;
    /// What the map shows: the camera's size and position in world units.
    float _cameraSize = 10.0f;
    engine::Vector2 _cameraPosition;
    /// The reference point that follows the finger (the camera stands at its negative).
    engine::Vector3 _refPoint;
    engine::Vector3 targetPosition;
    EdgeCover _cover;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, float>> _plateRestY;
    engine::RoutineHandle _sizeTween;
    engine::RoutineHandle _positionTween;
    int _dragHandler = -1;
    int _pinchHandler = -1;
};

} // namespace Zarn
