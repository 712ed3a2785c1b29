#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace Zarn {

class UnderWaterFog;

/// Switches the under-water fog of its camera as the camera dips below the water and comes out:
/// the fog's alpha moves towards full under water and towards none above it, twice as fast, and
/// the effect is switched off once it has cleared, so a camera in the air pays nothing for it.
/// With the default rates the change is immediate; a smaller `FadeSpeed` set in the scene fades.
class FogControl : public engine::Component {
public:
    float FadeSpeed = 10.0f;
    float Rate = 1.0f;
    engine::Ref<UnderWaterFog> fog;
    engine::Ref<engine::Camera> cam;

    void init();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Zarn
