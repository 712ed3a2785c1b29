#include "engine/terrain/sea_surface.h"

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

// How far below the sea each sample of the terrain lies, 0 at the shore (and on land) to 255 at
// the depth where the water shows its deep colour.
std::shared_ptr<Texture2D> DepthTexture(const TerrainData& terrain) {
    const int n = terrain.Samples();
    Image image{n, n, std::vector<std::uint8_t>(static_cast<std::size_t>(n) * n * 4, 255)};
    const float depthScale = std::max(terrain.Atmosphere().waterDepth, 1.0f);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const float depth = (terrain.SeaLevel() - terrain.HeightAt(column, row)) / depthScale;
            image.rgba[(static_cast<std::size_t>(row) * n + column) * 4] =
                static_cast<std::uint8_t>(std::lround(std::clamp(depth, 0.0f, 1.0f) * 255.0f));
        }
    }
    auto texture = Texture2D::FromImage(image, false);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetFilterMode(FilterMode::Bilinear);
    return texture;
}

} // namespace

void SeaSurface::Build(const TerrainData& terrain) {
    const TerrainAtmosphere& a = terrain.Atmosphere();
    _seaLevel = terrain.SeaLevel();
    _material = std::make_shared<Material>(Shader::Find("Water"));
    _material->name = "Water";
    _material->SetColor("_ShallowColor", a.waterShallow);
    _material->SetColor("_DeepColor", a.waterDeep);
    _material->SetColor("_SkyZenith", a.skyZenith);
    _material->SetColor("_SkyHorizon", a.skyHorizon);
    // Texel centres sit on the samples, so the square reaches half a cell past the outer ones.
    const float cell = terrain.CellSize();
    const Vector3 origin = terrain.Origin();
    _material->SetVector(
        "_TerrainRect", {origin.x - cell * 0.5f, origin.z - cell * 0.5f, terrain.Size() + cell, terrain.Size() + cell});
    _material->SetTexture("_DepthTex", DepthTexture(terrain));
    // Foam and depth colour unless a water control in the scene says otherwise; the reflection
    // only where one draws it.
    _material->EnableKeyword("SHORELINE_ON");
    _material->EnableKeyword("TEXTUREDEPENDENT_ON");
    _material->SetVector("_WorldLightDir", {0.0f, 0.0f, 0.0f, 0.0f});
    _material->cull = CullMode::Off;
    MeshRenderer& renderer = GetGameObject().AddComponent<MeshRenderer>();
    renderer.mesh = TerrainMeshBuilder::SeaPlane(kHalfSize, 8);
    renderer.SetSharedMaterial(_material);
    GetTransform().SetPosition({0.0f, _seaLevel, 0.0f});
}

void SeaSurface::OnLateFrame() {
    if (Camera* camera = TerrainLod::ViewingCamera()) {
        const Vector3 eye = camera->Position();
        GetTransform().SetPosition({std::round(eye.x / kSnap) * kSnap, _seaLevel, std::round(eye.z / kSnap) * kSnap});
    }
    if (_material)
        _material->SetFloat("_Time", static_cast<float>(Time::GameTime()));
}

} // namespace engine
