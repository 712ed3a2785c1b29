/*
 * Computes how much sun and ambient light falls on each part of a terrain and stores it in a
 * square texture. Bake calls Sunlight at the centre of each texel; Sunlight takes the slope from
 * neighbouring heights, then marches towards the sun looking for higher ground. Both steps read
 * the ground through GroundHeight, which clamps to the terrain's edge, so samples outside the grid
 * are allowed. ScaleOffset gives the mapping that finds the matching texel again.
 */
#include "engine/terrain/terrain_lightmap.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain_data.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far towards the sun a hill can cast its shadow, in steps of one cell.
constexpr int kShadowSteps = 48;

} // namespace

// Blends the four samples round the point. The cell index stops at last - 1 so that the + 1
// neighbours exist: with 5 samples, a point on the far edge has fx = 4, cx = 3 and tx = 1, which
// yields the edge sample itself.
float TerrainLightmap::GroundHeight(const TerrainData& terrain, float x, float z) {
    const Vector3 origin = terrain.Origin();
    const int last = terrain.Samples() - 1;
    const float fx = std::clamp((x - origin.x) / terrain.CellSize(), 0.0f, static_cast<float>(last));
    const float fz = std::clamp((z - origin.z) / terrain.CellSize(), 0.0f, static_cast<float>(last));
    const int cx = std::min(static_cast<int>(fx), last - 1), cz = std::min(static_cast<int>(fz), last - 1);
    const float tx = fx - cx, tz = fz - cz;
    const float a = terrain.HeightAt(cx, cz), b = terrain.HeightAt(cx + 1, cz);
    const float c = terrain.HeightAt(cx, cz + 1), d = terrain.HeightAt(cx + 1, cz + 1);
    return (a + (b - a) * tx) * (1.0f - tz) + (c + (d - c) * tx) * tz;
}

// Texture coordinates run from 0 at the low corner to 1 at the high one: for size 1000 the scale
// is 0.001 and the offset 0.5, so world x = 250 maps to 0.75.
Vector4 TerrainLightmap::ScaleOffset(const TerrainData& terrain) {
    const Vector3 origin = terrain.Origin();
    const float scale = 1.0f / terrain.Size();
    return {scale, scale, -origin.x * scale, -origin.z * scale};
}

float TerrainLightmap::Sunlight(const TerrainData& terrain, float x, float z, Vector3 sunDirection) {
    const Vector3 toSun = (sunDirection * -1.0f).Normalized();
    const float horizontal = std::sqrt(toSun.x * toSun.x + toSun.z * toSun.z);
    const float cell = terrain.CellSize();
    const float h = GroundHeight(terrain, x, z);
    // Height differences across two cells, which is why the normal's upward part is 2 * cell. Flat
    // ground gives a normal straight up.
    const float dx = GroundHeight(terrain, x + cell, z) - GroundHeight(terrain, x - cell, z);
    const float dz = GroundHeight(terrain, x, z + cell) - GroundHeight(terrain, x, z - cell);
    const Vector3 normal = Vector3{-dx, 2.0f * cell, -dz}.Normalized();
    const float lit = std::max(Vector3::Dot(normal, toSun), 0.0f);
    // Ground facing away from the sun needs no shadow test, and a sun straight overhead casts
    // none; leaving here also avoids dividing by a horizontal length near zero.
    if (lit <= 0.0f || horizontal < 0.0001f)
        return lit;
    // Walk towards the sun; the hill that rises highest above the ray decides what is left.
    const float rise = toSun.y / horizontal;
    const float stepX = toSun.x / horizontal * cell, stepZ = toSun.z / horizontal * cell;
    float open = 1.0f;
    for (int step = 1; step <= kShadowSteps && open > 0.0f; ++step) {
        const float ray = h + rise * cell * static_cast<float>(step);
        const float ground = GroundHeight(terrain, x + stepX * step, z + stepZ * step);
        // Shadows have a soft edge half a cell high: with cell 10, ground 2 above the ray leaves 1
        // - 2 / 5 = 0.6, and 5 or more above leaves 0, which ends the walk.
        open = std::min(open, std::clamp(1.0f - (ground - ray) / (cell * 0.5f), 0.0f, 1.0f));
    }
    return lit * open;
}

std::shared_ptr<Texture2D> TerrainLightmap::Bake(const TerrainData& terrain, Vector3 sunDirection, Color sun,
                                                 Color ambient) {
    const Vector3 origin = terrain.Origin();
    const float texel = terrain.Size() / kTexels;
    Image image{kTexels, kTexels, std::vector<std::uint8_t>(static_cast<std::size_t>(kTexels) * kTexels * 4, 255)};
    for (int row = 0; row < kTexels; ++row) {
        for (int column = 0; column < kTexels; ++column) {
            const float lit =
                Sunlight(terrain, origin.x + (column + 0.5f) * texel, origin.z + (row + 0.5f) * texel, sunDirection);
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(row) * kTexels + column) * 4];
            const float light[3] = {ambient.r + sun.r * lit, ambient.g + sun.g * lit, ambient.b + sun.b * lit};
            // Halving lets the byte hold light up to 2: a light of 1 is stored as 128, and
            // anything above 2 is cut off. Alpha keeps its 255.
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(light[i] * 0.5f, 0.0f, 1.0f) * 255.0f));
        }
    }
    auto texture = Texture2D::FromImage(image, false);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->name = "Lightmap-" + terrain.Name();
    return texture;
}

} // namespace engine
