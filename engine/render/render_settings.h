#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The light of the world: one sun and the sky's ambient, with linear distance fog that should
/// match the horizon. `Apply` hands them to every shader as global values (and FOG_ON).
struct RenderSettings {
    /// The direction the sunlight travels, in world space.
    static inline Vector3 sunDirection{-0.4f, -0.8f, 0.45f};
    static inline Color sunColor{1.0f, 0.95f, 0.85f, 1.0f};
    static inline Color ambientSky{0.42f, 0.50f, 0.62f, 1.0f};
    static inline bool fog = true;
    static inline Color fogColor{0.70f, 0.80f, 0.90f, 1.0f};
    static inline float fogStart = 2000.0f;
    static inline float fogEnd = 30000.0f;

    static void Apply();
};

} // namespace engine
