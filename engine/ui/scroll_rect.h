#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>

namespace engine {

class RectTransform;
class Scrollbar;

/// A view that the player drags or wheels to move its `content` inside its `viewport` (its
/// own rectangle when none is set; a mask on it clips what lies outside). A drag starts past
/// the event system's threshold and moves the content with the pointer; let go, the content
/// glides on at the speed it had and slows by `decelerationRate` each second (inertia).
/// At the ends it stops hard (clamped), stretches like rubber and springs back within about
/// `elasticity` seconds (elastic), or moves freely (unrestricted). Whenever the content
/// moves, `OnValueChanged` tells the new normalised position: 0 is the left or bottom end,
/// 1 the right or top end. Subclasses hook the drag handlers and `OnLateFrame`.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes, roughly, to spring back inside after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Shows a bar only while the content runs past the view along its axis, so that a bar in
    /// sight always says that there is more to scroll to.
    bool autoHideScrollbars = false;

    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    Vector2 GetVelocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    /// Ends gliding and springing back; the content stays where it is.
    void StopMovement() { _velocity = {}; }

    /// The viewport, or this rectangle without one.
    RectTransform& ViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds2&, const Bounds2&) = default;
    };

    /// Moves the content; every move of the scroll view goes through here.
    virtual void SetContentAnchoredPosition(Vector2 position);
    /// Measures the content and the view in the view's space.
    void UpdateBounds();
    /// How far the content, moved by `delta`, must shift back to lie within the view's ends
    /// (none while unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    void SetNormalizedPosition(float value, int axis);

    /// Glides, springs back and reports the move once per frame.
    void OnLateFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Bounds2 _viewBounds;
    Bounds2 _contentBounds;

private:
    void UpdateScrollbars();
    void ShowScrollbar(Scrollbar& bar, float size) const;
    void OnHorizontalScrollbar(float value);
    void OnVerticalScrollbar(float value);
    void UpdatePrevData();

    Event<Vector2> _onValueChanged;
    Vector2 _velocity;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Bounds2 _prevViewBounds;
    Bounds2 _prevContentBounds;
    bool _dragging = false;
    bool _scrolling = false;
    bool _hasPrevData = false;
    bool _updatingScrollbars = false;
};

} // namespace engine
