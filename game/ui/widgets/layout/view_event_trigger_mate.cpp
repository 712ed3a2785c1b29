/*
 * The first frame finds the trigger and the graphic and adds the two colour handlers to the
 * trigger's matching entries. From then on pointer events drive the colour, and disabling the
 * component goes through the release handler too.
 */
#include "game/ui/widgets/layout/view_event_trigger_mate.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void ViewEventTriggerMate::Validate() {
    // References assigned beforehand are kept; the object's own components are a fallback.
    if (!trigger)
        trigger = GetGameObject().GetComponent<engine::EventTrigger>();
    if (!_graphic)
        _graphic = GetGameObject().GetComponent<engine::Graphic>();
    engine::EventTrigger* target = trigger.Get();
    // Without a trigger no handler is added, yet the graphic found above still gets its released
    // colour on disabling.
    if (target == nullptr)
        return;
    for (engine::EventTrigger::Entry& entry : target->triggers) {
        if (entry.eventID == engine::EventTriggerType::PointerDown)
            entry.callback.Add({this, &ViewEventTriggerMate::OnPointerDownEvent});
        else if (entry.eventID == engine::EventTriggerType::PointerUp)
            entry.callback.Add({this, &ViewEventTriggerMate::OnPointerUpEvent});
    }
}

void ViewEventTriggerMate::OnPointerDownEvent(engine::BaseEventData*) {
    if (engine::Graphic* graphic = _graphic.Get())
        graphic->SetColor(pressedColor);
}

void ViewEventTriggerMate::OnPointerUpEvent(engine::BaseEventData*) {
    if (engine::Graphic* graphic = _graphic.Get())
        graphic->SetColor(releasedColor);
}

void ViewEventTriggerMate::OnFirstFrame() {
    Validate();
}

// Null is a valid argument here because the release handler ignores its event data.
void ViewEventTriggerMate::OnDisabled() {
    // A hidden graphic never keeps the pressed colour.
    OnPointerUpEvent(nullptr);
}

void ViewEventTriggerMate::OnObjectDestroyed() {
    if (engine::EventTrigger* target = trigger.Get())
        for (engine::EventTrigger::Entry& entry : target->triggers)
            entry.callback.Clear();
}

} // namespace Zarn
