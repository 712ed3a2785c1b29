#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
}

namespace Zarn {

/// Keeps the scene's sun to what is not baked: the planes and ground units, the water and glass.
/// The ground carries its light in its lightmap, so the sun must not light it a second time.
class MainLightControl : public engine::Component {
public:
    engine::Ref<engine::Light> MainLight;

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
