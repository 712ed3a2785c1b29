/*
 * Keeps a group's toggles exclusive by turning the others off when one comes on. Toggles are held
 * as plain pointers, and each toggle points back at its group, so both ends must be cleared
 * together.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps one entry, so a toggle is not visited twice.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Walks a copy, because a callback may register or unregister toggles and so change the list
    // in mid-loop.
    for (Toggle* other : std::vector<Toggle*>(_toggles)) {
        if (other == &toggle || !other->_isOn)
            continue;
        other->_isOn = false;
        other->PlayEffect();
        if (sendCallback)
            other->_onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOnBesides(const Toggle& toggle) const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [&toggle](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on), [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::OnObjectDestroyed() {
    // Drops the back pointers so that surviving toggles do not refer to a destroyed group.
    for (Toggle* toggle : _toggles)
        toggle->_group = nullptr;
    _toggles.clear();
}

} // namespace engine
