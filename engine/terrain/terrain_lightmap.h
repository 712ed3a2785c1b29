#pragma once

#include "engine/math/vector.h"

#include <memory>

namespace engine {

class TerrainData;
class Texture2D;

/// The baked light of a terrain: for each texel of a square laid over the terrain from above, the
/// sky's ambient plus the sun on the ground's slope, darkened where a hill stands between the
/// ground and the sun. Stored at half strength, so that sunlit ground can come out brighter than
/// its colour. What lies on the ground (scenery, ground units) takes the texel below it.
class TerrainLightmap {
public:
    static constexpr int kTexels = 256;

    /// Bakes the terrain's light for that sun (the direction its light travels).
    static std::shared_ptr<Texture2D> Bake(const TerrainData& terrain, Vector3 sunDirection, Color sun, Color ambient);
    /// Scale (x, y) and offset (z, w) from world x and z to the baked square's texels.
    static Vector4 ScaleOffset(const TerrainData& terrain);
    /// How much of the sun reaches the ground at a world point, 0 to 1: the slope's share,
    /// darkened where a hill stands in the way.
    static float Sunlight(const TerrainData& terrain, float x, float z, Vector3 sunDirection);
    /// The ground's height at a world point, between the samples; the edge samples beyond.
    static float GroundHeight(const TerrainData& terrain, float x, float z);
};

} // namespace engine
