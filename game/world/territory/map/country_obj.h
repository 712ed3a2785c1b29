#pragma once

#include "engine/math/vector.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// The mesh of one region of the world map, with an owner colour laid over it and a highlight
/// glow, both through per-object shader values so that every region shares one material. Its
/// object is named "Country_" and the region id. A region with neither shows nothing.
class CountryObj : public engine::Component {
public:
    std::vector<std::int32_t> OutlineIndex;
    engine::MeshRenderer* MeshRenderer = nullptr;
    engine::Color OverlayColor{1, 1, 1, 1};
    engine::Color GlowColor{1, 1, 1, 1};

    void EnableOverlay();
    void DisableOverlay();
    void EnableGlow();
    void DisableGlow();
    void EnsureBlockNotNull();
    bool OverlayOn() const { return _overlay; }
    bool GlowOn() const { return _glow; }

protected:
    void OnObjectCreated() override;

private:
    void Apply();

    engine::MaterialPropertyBlock _block;
    bool _hasBlock = false;
    bool _overlay = false;
    bool _glow = false;
};

} // namespace Zarn
