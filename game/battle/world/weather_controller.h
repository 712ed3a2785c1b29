#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace Zarn {

/// The weather layer: rain or snow falling around a camera of its own, kept well away from the
/// world and drawn over the battle camera's picture (clearing only depth). It turns with the
/// live camera, so the weather is seen from the same angle as the world.
class WeatherController : public engine::Component {
public:
    engine::Ref<engine::Camera> WeatherCamera;

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;
};

} // namespace Zarn
