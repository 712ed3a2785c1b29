/*
 * Routes each UI event callback to the listeners registered for its kind. Every handler method
 * does the same thing: it passes its event type and data to Execute, which searches the entry
 * list. Because the component implements all these interfaces, ExecuteEvents counts its object as
 * a handler for each of them, even when no entry matches, and bubbling stops there.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

// Several entries may share a kind: each one fires, in list order. With no match nothing is
// called. Listeners receive a pointer to the base data type, so one that needs pointer or axis
// fields must cast it down to the type its event carries.
void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // Entries are read by index: a listener may add entries while the trigger runs.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == id)
            triggers[i].callback.Invoke(&eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerEnter, eventData);
}

void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerExit, eventData);
}

void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerDown, eventData);
}

void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerUp, eventData);
}

void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerClick, eventData);
}

void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::InitializePotentialDrag, eventData);
}

void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::BeginDrag, eventData);
}

void EventTrigger::OnDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::Drag, eventData);
}

void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::EndDrag, eventData);
}

void EventTrigger::OnDrop(PointerEventData& eventData) {
    Execute(EventTriggerType::Drop, eventData);
}

void EventTrigger::OnScroll(PointerEventData& eventData) {
    Execute(EventTriggerType::Scroll, eventData);
}

void EventTrigger::OnUpdateSelected(BaseEventData& eventData) {
    Execute(EventTriggerType::UpdateSelected, eventData);
}

// Runs in the middle of a selection change, so a listener that tries to select another object here
// is refused by the event system.
void EventTrigger::OnSelect(BaseEventData& eventData) {
    Execute(EventTriggerType::Select, eventData);
}

void EventTrigger::OnDeselect(BaseEventData& eventData) {
    Execute(EventTriggerType::Deselect, eventData);
}

void EventTrigger::OnMove(AxisEventData& eventData) {
    Execute(EventTriggerType::Move, eventData);
}

void EventTrigger::OnSubmit(BaseEventData& eventData) {
    Execute(EventTriggerType::Submit, eventData);
}

void EventTrigger::OnCancel(BaseEventData& eventData) {
    Execute(EventTriggerType::Cancel, eventData);
}

} // namespace engine
