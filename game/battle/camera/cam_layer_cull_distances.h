#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>

namespace engine {
class Camera;
}

namespace Zarn {

/// Gives the camera on its object a cull distance per render layer, so that small scenery is
/// dropped long before the terrain is.
class CamLayerCullDistances : public engine::Component {
public:
    std::array<float, 32> LayerCullDistances{};

protected:
    void OnObjectCreated() override;

private:
    engine::Ref<engine::Camera> _camera;
};

} // namespace Zarn
