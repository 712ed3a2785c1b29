/*
 * Clicks and submits both go through `Press`, so its active and interactable checks cover the two
 * routes alike.
 */
#include "engine/ui/button.h"

#include "engine/ui/event_data.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractableInHierarchy())
        return;
    _onClick.Invoke();
}

} // namespace engine
