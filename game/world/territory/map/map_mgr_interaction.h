#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Camera;
class GameObject;
class Transform;
class TapGesture;
class DragGesture;
class PinchGesture;
} // namespace engine

namespace Zarn {

/// The world map's perspective camera: zoom levels by distance, drag with inertia, pinch and the
/// mouse wheel (which the desktop input turns into a pinch), double tap to come closer, flights
/// to a point, the border that keeps the map on screen, and taps that select a region. It sits on
/// the map object, whose plane it looks at along the map's forward axis.
class MapMgrInteraction : public engine::Component {
public:
    static constexpr std::int32_t kCriticalLev = 2;
    static constexpr float WheelRate2Dis = 0.866025f;

    engine::Camera* mapCamera = nullptr;
    std::int32_t scaleLevel = 5;
    /// Camera distance of each zoom level; the last becomes the fit distance.
    std::array<float, 5> camDisLevel{8.0f, 16.0f, 25.0f, 38.0f, 0.0f};
    float minDis = 8.0f;
    float _mouseWheelSensitivity = 1.0f;
    /// Margins of the limit rectangle inside the map (left, right, top, bottom), hundredths of a unit.
    std::array<float, 4> limitBorder{0, 0, 0, 0};
    engine::Vector2 _mapSize;
    std::int32_t criticalLev = kCriticalLev;
    bool inertia = true;
    float decelerationRate = 0.135f;
    engine::Vector2 _velocity;
    float _fixedRate = 1.0f;
    std::int32_t CurrentFocusLevel = 0;
    std::int32_t SelectedTerritory = 0;
    float _maxFitScreenDis = 0.0f;
    bool _isDragging = false;
    bool InPinch = false;

    engine::Camera* mainCamera();
    float Distance();
    bool IsOverView();
    float MapWidthScale() const;
    float MapHeightScale() const;
    engine::Vector2 MapSize();
    engine::Rect RealMapRect();
    engine::Rect MapRect();
    float MaxFitScreenDistance();
    float GetFrustumDistance();
    bool CameraTweenning() const { return _tweenActive; }
    void ResetSelected() { SelectedTerritory = 0; }

    void CenterMapPosition(engine::Vector2 local, std::int32_t level);
    void CameraTweenMove(engine::Vector3 world, std::int32_t level, bool force, std::function<void()> callback);
    void SetFocusLevel(std::int32_t level);
    void SetDestinationAndDistance(engine::Vector2 local, float distance);
    void CenterMap();
    float GetMapUIScaleRate();
    float GetUIScaleRate();
    /// The map point under a screen point: the camera's ray meets the map's plane inside the map.
    std::optional<engine::Vector2> GetLocalHitFromScreenPos(engine::Vector2 screen);
    void ReloadLimitScale();
    /// Places the camera at a share z (0 to 1) of the fit distance from the map point under the
    /// screen's middle (the map's own position when the middle misses the map).
    void SetZoomLevel(float z);
    /// Design tool: the x-y size of the bounding box of an object's mesh (0, 0 without one).
    static engine::Vector2 MapRectScale(engine::GameObject* object);
    void SetDraggingStatus(bool dragging, engine::Vector2 velocity);

    /// A one-finger drag by a screen movement: the map follows the finger at any distance.
    void Pan(engine::Vector2 move);
    /// One pinch step around a screen point; a positive rate (fingers apart) comes closer.
    void PinchStep(engine::Vector2 centre, float rate);
    /// The region whose tap area lies under a screen point; 0 for the sea or without a camera.
    std::int32_t RegionUnder(engine::Vector2 screen);
    /// A tap at a screen point: selects the region under it, or clears the selection.
    void OnFingerTap(engine::Vector2 screen);
    void OnDoubleTap(engine::Vector2 screen);
    /// The level of detail after a change of distance; at most one level per step.
    void CheckOutlineLevel();
    /// Inertia, the running flight and the border, once a frame.
    void Step(float unscaledDelta);

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void OnTap(engine::TapGesture& gesture);
    void OnDoubleTapGesture(engine::TapGesture& gesture);
    void OnDrag(engine::DragGesture& gesture);
    void OnPinch(engine::PinchGesture& gesture);
    void ClampDistance();
    void LimitBorder();
    engine::Transform& Map() const;

    bool _tweenActive = false;
    float _tweenTime = 0.0f;
    engine::Vector3 _orgPos;
    engine::Vector3 _tgtPos;
    std::function<void()> _tweenDone;
    engine::Rect _realRect;
    engine::Rect _limitRect;
    /// The camera's shape the fit distance was worked out for; a resized window changes it.
    float _fitAspect = 0.0f;
};

} // namespace Zarn
