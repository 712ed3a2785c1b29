#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// A directional light: the sun of a scene. It shines along its object's forward axis with its
/// colour times its intensity, on the renderers whose layer its culling mask has; the others
/// take their light from their lightmap, or from the sky's ambient alone. The first enabled one
/// is the scene's main light, which `RenderSettings::Apply` hands to the shaders as the sun.
class Light : public Component {
public:
    Color color{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    /// Bit n set: renderers of layer n are lit by it.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float shadowNormalBias = 0.4f;

    ~Light() override;

    /// The first of them, or nullptr.
    static Light* Main();

    /// Whether a renderer on that layer takes this light.
    bool Lights(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The baked light of a scene: renderers with a lightmap index take their light from the
/// lightmap of that slot instead of the sun, at the texel their scale-offset gives.
struct LightmapSettings {
    static inline std::vector<std::shared_ptr<Texture>> lightmaps;
};

} // namespace engine
