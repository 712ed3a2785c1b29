#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class ParticleSystem;
}

namespace Zarn {

class IEngineFlame;

/// Lights a hangar plane's engine flame while the hangar is in its close-up view, and only for
/// the plane on show, when the player owns it. Every loaded plane's flames start off.
class PlaneEngineInMenu : public engine::Component {
public:
    std::string bindPlane;
    engine::Ref<engine::ParticleSystem> particle;
    bool isPlaneFocus = false;
    engine::Ref<IEngineFlame> engineFlame;

    void Init(const std::string& planeCode, IEngineFlame* flame);
    /// Switches the flame on or off, particles and all.
    void SwitchFlame(bool on);

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;

private:
    void OnChangePlane(std::string planeCode);
    void OnCloseUp(bool focus);
};

} // namespace Zarn
