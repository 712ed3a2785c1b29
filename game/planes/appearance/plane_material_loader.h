#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// Knows which renderers of a plane model carry the plane's paint: every mesh renderer of the
/// model but the cabin, glass, head-up display and pilot parts and the part "JL", together with
/// any tail light "DB" beside the model. The pilot and the canopy glass are kept apart, the pilot
/// to be shown or hidden, the glass never repainted. The list is gathered when the model is made.
class PlaneMaterialLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Ref<engine::MeshRenderer> PilotRenderer;
    engine::Ref<engine::MeshRenderer> GlassRenderer;

    /// Gathers the lists again from the model as it stands.
    void SetRenderers();
    void DisableAllRenderers();
    // PENDING(tools/pack): Load (material name, show pilot), the plane's paint from "plane/material.ab" once the
    // packer writes plane materials apart from the models

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
