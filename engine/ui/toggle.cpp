/*
 * Keeps an on/off state, shows it through a graphic's alpha and coordinates it with an optional
 * group. Clicks and submits pass through InternalToggle to Set, which may refuse the change. Group
 * membership follows activity: a toggle registers when enabled and unregisters when disabled.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get())
        old->UnregisterToggle(*this);
    _group = group;
    // An inactive toggle only remembers the group; OnEnabled registers it later.
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(*this);
        if (_isOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value)
        return;
    ToggleGroup* group = _group.Get();
    // The group keeps its last toggle on unless it may have none.
    if (!value && group != nullptr && IsActive() && !group->allowSwitchOff && !group->AnyTogglesOnBesides(*this))
        return;
    // Stored before the group and then the listeners are told, so both read the new state.
    _isOn = value;
    if (group != nullptr && IsActive() && _isOn)
        group->NotifyToggleOn(*this, sendCallback);
    PlayEffect();
    if (sendCallback)
        _onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractableInHierarchy())
        return;
    SetIsOn(!_isOn);
}

void Toggle::PlayEffect() {
    if (Graphic* mark = graphic.Get())
        mark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        if (_isOn)
            group->NotifyToggleOn(*this);
    }
    // Set returns early when the value is unchanged, so the graphic is matched to the initial
    // state here.
    PlayEffect();
}

void Toggle::OnDisabled() {
    if (ToggleGroup* group = _group.Get())
        group->UnregisterToggle(*this);
    Selectable::OnDisabled();
}

} // namespace engine
