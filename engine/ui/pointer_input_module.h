#pragma once

#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"

#include <deque>
#include <map>

namespace engine {

class EventSystem;

/// Turns pointer and key input into UI events. The input layer hands it what happened
/// (presses, moves and releases per pointer id, wheel turns, submit, cancel and navigation)
/// and the event system processes it once a frame, in the order it came: enter and exit as
/// the pointer crosses objects, down, up and click on the object pressed, potential drag,
/// begin drag past the drag threshold, drag and end drag, drop, scroll. A pointer id of -1
/// is the mouse, which keeps hovering after a release; fingers leave what they were over.
class PointerInputModule : public UIBehaviour {
public:
    static constexpr int kMousePointerId = -1;
    /// Two clicks closer together than this make a double click.
    static constexpr float kDoubleClickSeconds = 0.3f;

    void InjectPointerDown(int pointerId, Vector2 position, InputButton button = InputButton::Left);
    void InjectPointerMove(int pointerId, Vector2 position);
    void InjectPointerUp(int pointerId, Vector2 position);
    void InjectScroll(Vector2 position, Vector2 delta);
    void InjectSubmit();
    void InjectCancel();
    void InjectMove(MoveDirection direction);

    /// Handles everything injected since the last call.
    void Process();
    /// The tracked state of a pointer, or null when it was never seen.
    const PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

private:
    enum class Kind : std::uint8_t { Down, Move, Up, Scroll, Submit, Cancel, Navigate };
    struct Injected {
        Kind kind;
        int pointerId = 0;
        Vector2 position;
        Vector2 delta;
        InputButton button = InputButton::Left;
        MoveDirection direction = MoveDirection::None;
    };

    EventSystem* System() const;
    PointerEventData& Pointer(int pointerId);
    void UpdatePosition(PointerEventData& data, Vector2 position);
    void HandleEnterExit(PointerEventData& data, GameObject* entered);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    void SendToSelected(const Injected& input);

    std::deque<Injected> _queue;
    std::map<int, PointerEventData> _pointers;
};

} // namespace engine
