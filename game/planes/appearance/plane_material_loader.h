#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// Knows which renderers of a plane model carry the plane's paint: every mesh renderer of the
/// model but the cabin, glass, head-up display and pilot parts and the part "JL", together with
/// any tail light "DB" beside the model. The pilot and the canopy glass are kept apart, the pilot
/// to be shown or hidden, the glass never repainted. The list is gathered when the model is made.
///
/// The paint itself is the plane's material in "plane/material.ab", named after the plane; a
/// plane whose paint is missing keeps the model's own plain material, and the log says so.
class PlaneMaterialLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Ref<engine::MeshRenderer> PilotRenderer;
    engine::Ref<engine::MeshRenderer> GlassRenderer;

    /// Gathers the lists again from the model as it stands.
    void SetRenderers();
    void DisableAllRenderers();
    /// Paints every listed renderer with the material `matName` and shows the pilot exactly
    /// when `showPilot`: the player's own plane in battle shows its pilot, hangar and computer
    /// planes do not.
    void Load(const std::string& matName, bool showPilot = false);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
