#pragma once

#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>
#include <deque>
#include <map>

namespace engine {

class EventSystem;

/// Turns pointer and key input into UI events. Each frame it takes the device's fingers and
/// wheel, and anything handed to it directly (presses, moves and releases per pointer id,
/// wheel turns, submit, cancel and navigation), and processes it in the order it came: enter
/// and exit as the pointer crosses objects, down, up and click on the object pressed,
/// potential drag, begin drag past the drag threshold, drag and end drag, drop, scroll.
/// Fingers leave what they were over when they lift; pointer id -1 is a hovering mouse that
/// stays over what it was over.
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

    /// Takes this frame's fingers and wheel from the device input (the mouse is finger 0).
    void ReadDeviceInput();
    /// Handles everything injected since the last call.
    void Process();
    bool IsPointerOverGameObject(int pointerId) const;
    /// How many steps the player has taken through any input module: releases, submits and
    /// cancels. Whatever opens after the count moves on answers a later step.
    static std::uint64_t Steps() { return _steps; }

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
    static inline std::uint64_t _steps = 0;
};

} // namespace engine
