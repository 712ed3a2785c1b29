#pragma once

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

/// A switch the player turns on and off by clicking or submitting it. `graphic` (a check
/// mark) shows while it is on. In a group, turning one toggle on turns the others off, and
/// the last one on cannot be turned off unless the group allows none on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Shown while the toggle is on.
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void SetGroup(ToggleGroup* group);

    Event<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    virtual void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;

    Event<bool> _onValueChanged;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

} // namespace engine
