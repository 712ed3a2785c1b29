#pragma once

#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. With `allowSwitchOff` the one on may be turned off,
/// leaving none; without it one stays on once any was.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    /// Turns every other toggle of the group off, raising their events when asked.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    /// Whether a toggle other than this one is on.
    bool AnyTogglesOnBesides(const Toggle& toggle) const;
    std::vector<Toggle*> ActiveToggles() const;

protected:
    void OnObjectDestroyed() override;

private:
    std::vector<Toggle*> _toggles;
};

} // namespace engine
