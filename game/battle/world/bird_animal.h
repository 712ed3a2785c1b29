#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// One bird of the hangar's flocks: once launched it flies straight ahead along its own forward
/// axis and, after `Duration` seconds of game time, goes back to the bird pool. Each flight shows
/// one tile of the birds' texture atlas, picked at random.
class BirdAnimal : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderers;
    float Duration = 14.0f;
    float FlySpeed = 10.0f;

    /// Restarts the flight and picks the texture tile.
    void Play();
    /// Seconds since it was launched.
    float FlightTime() const { return _time; }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    engine::MaterialPropertyBlock _block;
    float _time = 0.0f;
};

} // namespace Zarn
