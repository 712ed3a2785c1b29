#pragma once

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A selectable that raises `onClick` when the player clicks it with the primary button, or
/// submits it while it is selected, as long as it is active and interactable. Pages subclass
/// it to add press feedback around `Press`.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    /// Raises the click event when the button may be used.
    virtual void Press();

private:
    Event<> _onClick;
};

} // namespace engine
