#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"

namespace Zarn {

/// Gives a graphic a pressed colour while a pointer is held down on its object, through the
/// pointer-down and pointer-up entries of the event trigger beside it. A trigger without such
/// entries gets no colouring: the trigger's list is not extended.
class ViewEventTriggerMate : public engine::UIBehaviour {
public:
    /// Fills the trigger and graphic from the object when unset and hooks into the entries.
    void Validate();
    void OnPointerDownEvent(engine::BaseEventData* eventData);
    void OnPointerUpEvent(engine::BaseEventData* eventData);

    engine::Ref<engine::EventTrigger> trigger;
    engine::Ref<engine::Graphic> _graphic;
    engine::Color pressedColor = engine::Color::White();
    engine::Color releasedColor = engine::Color::White();

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;
};

} // namespace Zarn
