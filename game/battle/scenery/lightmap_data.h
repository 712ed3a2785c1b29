#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Zarn {

/// Where a renderer's baked light is: the lightmap's slot and the scale-offset to its texels.
struct LightmapData {
    engine::Vector4 LightmapOffset{1.0f, 1.0f, 0.0f, 0.0f};
    std::int32_t LightmapIndex = -1;
};

} // namespace Zarn
