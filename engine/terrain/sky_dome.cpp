/*
 * Puts a dome with a generated cloud texture round the viewing camera. Build makes the material
 * from the atmosphere and adds the renderer; until it has run, OnLateFrame has no material to
 * animate. Each late frame the dome moves to the camera, is scaled to its far plane, and hands the
 * game time to the shader. The fitted size lives in the transform's scale, from which Radius reads
 * it back.
 */
#include "engine/terrain/sky_dome.h"

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lod.h"
#include "engine/terrain/terrain_mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCloudTexels = 128;
constexpr int kCloudCells = 8;

// Tileable value noise: the lattice wraps at the texture's edge, so the clouds repeat seamlessly.
float Lattice(int x, int y, int period, std::uint32_t salt) {
    // The second modulo brings negative coordinates into range: with period 8, x = -1 gives -1 + 8
    // = 7.
    x = (x % period + period) % period;
    y = (y % period + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ salt;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y, int period, std::uint32_t salt) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float tx = x - ix, ty = y - iy;
    // Smoothstep easing: the slope is zero at both ends of a cell, so lattice lines do not show as
    // creases. 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Lattice(ix, iy, period, salt), b = Lattice(ix + 1, iy, period, salt);
    const float c = Lattice(ix, iy + 1, period, salt), d = Lattice(ix + 1, iy + 1, period, salt);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

std::shared_ptr<Texture2D> CloudTexture() {
    Image image{kCloudTexels, kCloudTexels, std::vector<std::uint8_t>(kCloudTexels * kCloudTexels * 4, 255)};
    for (int y = 0; y < kCloudTexels; ++y) {
        for (int x = 0; x < kCloudTexels; ++x) {
            float sum = 0, weight = 0, amplitude = 1;
            int period = kCloudCells;
            for (int octave = 0; octave < 4; ++octave) {
                // Spans the texture with exactly one period, so Lattice wraps where the texture
                // does: 8 cells of 16 texels in the first octave, 64 cells of 2 in the last.
                const float scale = static_cast<float>(period) / kCloudTexels;
                sum += amplitude * Noise(x * scale, y * scale, period, 0x51u + octave);
                weight += amplitude;
                amplitude *= 0.5f;
                period *= 2;
            }
            // Dividing by the summed weights (1.875 for four octaves) keeps the value within 0 to
            // 1. Red alone carries it; the other channels stay at 255.
            image.rgba[(static_cast<std::size_t>(y) * kCloudTexels + x) * 4] =
                static_cast<std::uint8_t>(std::lround(sum / weight * 255.0f));
        }
    }
    auto texture = Texture2D::FromImage(image);
    texture->SetWrapMode(TextureWrapMode::Repeat);
    texture->SetFilterMode(FilterMode::Bilinear);
    return texture;
}

} // namespace

void SkyDome::Build(const TerrainAtmosphere& atmosphere) {
    _material = std::make_shared<Material>(Shader::Find("Sky"));
    _material->name = "Sky";
    _material->SetColor("_SkyZenith", atmosphere.skyZenith);
    _material->SetColor("_SkyHorizon", atmosphere.skyHorizon);
    _material->SetFloat("_Clouds", atmosphere.clouds);
    _material->SetTexture("_CloudTex", CloudTexture());
    // Drawn first and writing no depth, so that the whole world draws over it.
    _material->renderQueue = 1000;
    _material->depthWrite = false;
    _material->cull = CullMode::Off;
    MeshRenderer& renderer = GetGameObject().AddComponent<MeshRenderer>();
    renderer.mesh = TerrainMeshBuilder::SkyDome(kRadius);
    renderer.SetSharedMaterial(_material);
}

void SkyDome::FitWithin(float farClip, float height) {
    // Every point of the dome is at most its radius plus the viewer's offset from its centre away.
    constexpr float kMargin = 0.95f;
    // With farClip 20000 and height 1000 the radius is 19000 - 1000 = 18000. A great height cannot
    // take it below half of farClip. The clamp's bounds stay in order for farClip up to 76000.
    const float radius = std::clamp(farClip * kMargin - std::abs(height), farClip * 0.5f, kRadius);
    const float scale = radius / kRadius;
    GetTransform().SetLocalScale({scale, scale, scale});
}

float SkyDome::Radius() const {
    return kRadius * GetTransform().GetLocalScale().x;
}

void SkyDome::OnLateFrame() {
    if (Camera* camera = followViewer ? TerrainLod::ViewingCamera() : nullptr) {
        GetTransform().SetPosition(camera->Position());
        // The dome's centre is now the camera's own position, hence the zero height.
        FitWithin(camera->farClipPlane, 0.0f);
    }
    if (_material)
        _material->SetFloat("_Time", static_cast<float>(Time::GameTime()));
}

} // namespace engine
