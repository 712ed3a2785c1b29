#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class EventSystem;
class Graphic;

/// One thing a hit test found under a screen point, best first once sorted: the object, the
/// camera its canvas is seen through, and where it sorts.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    const Camera* eventCamera = nullptr;
    /// The canvas' sorting order; higher is in front.
    int sortingOrder = 0;
    /// Draw order within the canvas; higher is in front.
    int depth = 0;
    /// Distance from the camera; 0 for overlays.
    float distance = 0.0f;
    /// Index in the raycast's own results, for stable sorting.
    int index = 0;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

/// What every UI event carries: the event system it came from, and whether a handler used it.
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    virtual ~BaseEventData() = default;
};

enum class InputButton : std::uint8_t { Left, Right, Middle };

/// One pointer (a finger or the mouse) as the event system tracks it: where it is and was
/// pressed, what it is over, pressing and dragging, and its clicks.
struct PointerEventData : BaseEventData {
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    /// The object under the pointer that received the enter event.
    Ref<GameObject> pointerEnter;
    /// The object that took the press (the first with a down handler, bubbling up).
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    /// What the hit test found at the press, handler or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects the pointer is inside, from the one entered up to the root.
    std::vector<Ref<GameObject>> hovered;

    const Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

/// A navigation step (arrow keys, a gamepad's stick).
struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace engine
