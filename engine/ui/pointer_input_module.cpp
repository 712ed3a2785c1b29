/*
 * Turns queued pointer, scroll and navigation input into events on UI objects. The inject methods
 * and the reading of touches and wheel only add to the queue; processing takes entries in order,
 * finds what lies under the pointer, updates hover, and then presses, drags, releases or scrolls.
 * Each pointer id keeps its own data between entries, which is how a release knows what was
 * pressed, dragged and eligible for a click. Submit, cancel and navigation use no position and go
 * to the event system's selected object.
 */
#include "engine/ui/pointer_input_module.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

#include <algorithm>

namespace engine {

void PointerInputModule::InjectPointerDown(int pointerId, Vector2 position, InputButton button) {
    _queue.push_back({Kind::Down, pointerId, position, {}, button});
}

void PointerInputModule::InjectPointerMove(int pointerId, Vector2 position) {
    _queue.push_back({Kind::Move, pointerId, position});
}

void PointerInputModule::InjectPointerUp(int pointerId, Vector2 position) {
    _queue.push_back({Kind::Up, pointerId, position});
}

void PointerInputModule::InjectScroll(Vector2 position, Vector2 delta) {
    _queue.push_back({Kind::Scroll, kMousePointerId, position, delta});
}

void PointerInputModule::InjectSubmit() {
    _queue.push_back({Kind::Submit});
}

void PointerInputModule::InjectCancel() {
    _queue.push_back({Kind::Cancel});
}

void PointerInputModule::InjectMove(MoveDirection direction) {
    Injected input{Kind::Navigate};
    input.direction = direction;
    _queue.push_back(input);
}

EventSystem* PointerInputModule::System() const {
    return GetGameObject().GetComponent<EventSystem>();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : _pointers) {
        if ((pointerId == -1 || id == pointerId) && data.pointerEnter)
            return true;
    }
    return false;
}

PointerEventData& PointerInputModule::Pointer(int pointerId) {
    // The first use of an id creates its entry; later uses find the press and drag state left
    // there.
    PointerEventData& data = _pointers[pointerId];
    data.pointerId = pointerId;
    data.eventSystem = System();
    return data;
}

void PointerInputModule::UpdatePosition(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    // Cleared so that a scroll does not linger in later events.
    data.scrollDelta = {};
    data.Reset();
    std::vector<RaycastResult> results;
    if (EventSystem* system = System())
        system->RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    // Hover is brought up to date before the caller presses, drags or releases, so enter and exit
    // events come ahead of those.
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::HandleEnterExit(PointerEventData& data, GameObject* entered) {
    GameObject* previous = data.pointerEnter.Get();
    if (entered == previous && entered != nullptr)
        return;
    // The deepest object that holds both the old and the new one keeps the pointer inside.
    const Transform* common = nullptr;
    // Moving from a button's label to its icon finds the button as the common object: the label
    // gets an exit, the icon an enter, and the button neither. With nothing in common, both whole
    // chains are told.
    if (entered != nullptr && previous != nullptr) {
        for (const Transform* t = &previous->GetTransform(); t != nullptr && common == nullptr; t = t->GetParent()) {
            if (entered->GetTransform().IsChildOf(*t) || &entered->GetTransform() == t)
                common = t;
        }
    }
    for (const Transform* t = previous ? &previous->GetTransform() : nullptr; t != nullptr && t != common;
         t = t->GetParent()) {
        GameObject* object = &t->GetGameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, Ref<GameObject>(object));
    }
    std::erase_if(data.hovered, [](const Ref<GameObject>& object) { return !object; });
    data.pointerEnter = Ref<GameObject>(entered);
    // The chain is collected before the first enter handler runs, so a handler that moves objects
    // in the tree does not change who is told.
    std::vector<GameObject*> entering;
    for (const Transform* t = entered ? &entered->GetTransform() : nullptr; t != nullptr && t != common;
         t = t->GetParent())
        entering.push_back(&t->GetGameObject());
    for (GameObject* object : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(object);
    }
}

void PointerInputModule::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing elsewhere than the selected object takes the selection away.
    if (EventSystem* system = System()) {
        // This comes before the down event, so an object that selects itself on press keeps the
        // selection.
        GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
        if (selectable != system->GetCurrentSelectedGameObject())
            system->SetSelectedGameObject(nullptr, &data);
    }
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // An object that takes clicks but not presses still becomes the pressed one, so that its
    // clicks can be counted.
    if (pressed == nullptr)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = static_cast<float>(Time::UnscaledTime());
    // Time runs from press to press, and each quick press on the same object adds one, so a third
    // in a row gives 3. The last press is stored on release; a drag that took the press away
    // leaves it empty, and the count starts again at 1.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(over);
    data.pointerClick = Ref<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over));
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    // The handler receives the pointer data before any drag starts, so it can clear the threshold
    // flag set above and have the drag begin on the first move.
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const EventSystem* system = System();
        const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
        // Measured from the press, so slow steps add up, and compared as squares: with a threshold
        // of 10, a move of (6, 7) gives 85 < 100 and waits, while (8, 7) gives 113 and starts.
        if (data.useDragThreshold && (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Once dragging, the press no longer counts as a click on what was pressed.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        // The object gets its up event now, as the release will no longer find it. One that
        // handles both press and drag skips this and can still be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

void PointerInputModule::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* pressed = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    // Handlers are compared, not the objects hit, so pressing a button's label and releasing over
    // its icon still clicks. A click takes the place of a drop.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.eligibleForClick && clickHandler != nullptr && clickHandler == data.pointerClick.Get())
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    else if (data.dragging && over != nullptr)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    // The end of the drag comes after the drop, so the drop target acts first.
    if (data.dragging) {
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.eligibleForClick = false;
    // Must be copied before the reset below, or the next press would have nothing to compare with.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    // A lifted finger is over nothing, while the mouse stays where it is and keeps its hover.
    if (data.pointerId != kMousePointerId)
        HandleEnterExit(data, nullptr);
}

void PointerInputModule::SendToSelected(const Injected& input) {
    EventSystem* system = System();
    GameObject* selected = system ? system->GetCurrentSelectedGameObject() : nullptr;
    if (selected == nullptr || !system->sendNavigationEvents)
        return;
    if (input.kind == Kind::Navigate) {
        AxisEventData data;
        data.eventSystem = system;
        data.moveDir = input.direction;
        // Indexed by the direction's number, so the order here must match the enum's.
        constexpr Vector2 kVectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
        data.moveVector = kVectors[static_cast<int>(input.direction)];
        ExecuteEvents::Execute<IMoveHandler>(selected, data, &IMoveHandler::OnMove);
        return;
    }
    BaseEventData data;
    data.eventSystem = system;
    if (input.kind == Kind::Submit)
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, &ISubmitHandler::OnSubmit);
    else
        ExecuteEvents::Execute<ICancelHandler>(selected, data, &ICancelHandler::OnCancel);
}

void PointerInputModule::ReadDeviceInput() {
    const Input& input = Input::Main();
    for (const Touch& touch : input.Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began:
            InjectPointerDown(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved:
            InjectPointerMove(touch.fingerId, touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            InjectPointerUp(touch.fingerId, touch.position);
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
    if (input.MouseScrollDelta() != 0.0f)
        InjectScroll(input.MousePosition(), {0.0f, input.MouseScrollDelta()});
}

void PointerInputModule::Process() {
    while (!_queue.empty()) {
        // Copied and removed before the handlers run; input that a handler injects joins the end
        // of the queue and is processed in this same call.
        const Injected input = _queue.front();
        _queue.pop_front();
        switch (input.kind) {
        case Kind::Down: {
            PointerEventData& data = Pointer(input.pointerId);
            data.button = input.button;
            UpdatePosition(data, input.position);
            Press(data);
            break;
        }
        case Kind::Move: {
            PointerEventData& data = Pointer(input.pointerId);
            UpdatePosition(data, input.position);
            Drag(data);
            break;
        }
        case Kind::Up: {
            ++_steps;
            PointerEventData& data = Pointer(input.pointerId);
            UpdatePosition(data, input.position);
            // A release may come at a new place with no move before it: over a drag handler, down
            // at (0, 0) and up at (50, 0) with a threshold of 10 begins, runs and ends a drag
            // here.
            Drag(data);
            Release(data);
            break;
        }
        case Kind::Scroll: {
            PointerEventData& data = Pointer(input.pointerId);
            UpdatePosition(data, input.position);
            // Set after the position update, which clears it.
            data.scrollDelta = input.delta;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(), data,
                                                            &IScrollHandler::OnScroll);
            break;
        }
        case Kind::Submit:
        case Kind::Cancel:
            ++_steps;
            SendToSelected(input);
            break;
        case Kind::Navigate:
            SendToSelected(input);
            break;
        }
    }
}

} // namespace engine
