#include "game/battle/terrain/terrain_scene.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/sea_surface.h"
#include "engine/terrain/sky_dome.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lod.h"
#include "engine/terrain/terrain_mesh_builder.h"
#include "game/battle/world/cloud_controller.h"
#include "game/battle/world/cloud_manager.h"
#include "game/battle/world/global_fog_control.h"
#include "game/battle/world/sky_box_controller.h"
#include "game/core/scene/layer_mgr.h"
#include "game/startup/ab_manager.h"

namespace Zarn {

std::shared_ptr<engine::TerrainData> TerrainScene::LoadData(TerrainName terrain) {
    const std::string name = ToString(terrain);
    const auto descriptor = ABManager::LoadAsset<engine::TextAsset>(kBundle, name);
    const auto heights = ABManager::LoadAsset<engine::TextAsset>(kBundle, name + "_height");
    const auto colours = ABManager::LoadAsset<engine::TextAsset>(kBundle, name + "_colour");
    if (!descriptor || !heights || !colours)
        return nullptr;
    try {
        return engine::TerrainData::Decode(descriptor->Text(), heights->bytes, colours->bytes);
    } catch (const std::exception& error) {
        engine::Log::Error("Terrain " + name + " cannot be read: " + error.what());
        return nullptr;
    }
}

engine::GameObject& TerrainScene::Open(TerrainName terrain) {
    engine::GameObject& root = engine::GameObject::Create(ToString(terrain));
    root.SetActive(false);
    root.AddComponent<TerrainScene>().terrain = terrain;
    root.SetActive(true);
    return root;
}

void TerrainScene::OnObjectCreated() {
    if (_data)
        return;
    if (auto data = LoadData(terrain))
        Build(std::move(data));
}

void TerrainScene::Build(std::shared_ptr<engine::TerrainData> data) {
    _data = std::move(data);
    BuildGround();
    BuildSea();
    engine::GameObject& sky = engine::GameObject::Create("Sky", &GetTransform());
    sky.AddComponent<engine::SkyDome>().Build(_data->Atmosphere());
    sky.AddComponent<SkyBoxController>();
    ApplyAtmosphere();
    BuildFog();
    BuildClouds();
}

void TerrainScene::BuildFog() {
    const engine::TerrainAtmosphere& a = _data->Atmosphere();
    auto& fog = engine::GameObject::Create("GlobalFog", &GetTransform()).AddComponent<GlobalFogControl>();
    // Near the eye the haze is a lighter shade of the horizon's fog.
    engine::Color near = a.fogColour;
    near.r += (1.0f - near.r) * 0.25f;
    near.g += (1.0f - near.g) * 0.25f;
    near.b += (1.0f - near.b) * 0.25f;
    fog.fogColor = engine::ColorGradient{{{0.0f, near}, {1.0f, a.fogColour}}};
    fog.fogStartDistance = a.fogStart;
    fog.fogEndDistance = a.fogEnd;
    fog.skyboxColor = a.skyHorizon;
}

void TerrainScene::BuildClouds() {
    engine::GameObject& clouds = engine::GameObject::Create("Clouds", &GetTransform());
    clouds.SetActive(false);
    for (int i = 0; i < kClouds; ++i) {
        engine::GameObject& cloud = engine::GameObject::Create("Cloud_" + std::to_string(i), &clouds.GetTransform());
        engine::GameObject& sprite = engine::GameObject::Create("Sprite", &cloud.GetTransform());
        auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = CloudManager::CloudTexture();
        sprite.AddComponent<CloudController>();
    }
    clouds.AddComponent<CloudManager>();
    // Laid out as the whole group comes to life.
    clouds.SetActive(true);
}

void TerrainScene::BuildGround() {
    engine::GameObject& ground = engine::GameObject::Create("Ground", &GetTransform());
    ground.SetLayer(LayerMgr::Layer_Terrain());
    ground.AddComponent<engine::TerrainCollider>().SetHeightField(_data->MakeHeightField());
    auto& lod = ground.AddComponent<engine::TerrainLod>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"));
    material->name = "Ground";
    // Chunk skirts face every way; the ground's underside is never in view anyway.
    material->cull = engine::CullMode::Off;
    const int chunks = engine::TerrainMeshBuilder::ChunksPerSide(*_data);
    const float chunkSize = engine::TerrainMeshBuilder::kChunkCells * _data->CellSize();
    const engine::Vector3 origin = _data->Origin();
    for (int z = 0; z < chunks; ++z) {
        for (int x = 0; x < chunks; ++x) {
            engine::GameObject& chunk = engine::GameObject::Create(
                "Chunk_" + std::to_string(x) + "_" + std::to_string(z), &ground.GetTransform());
            chunk.SetLayer(ground.GetLayer());
            auto& renderer = chunk.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(material);
            const int centreColumn =
                std::min(x * engine::TerrainMeshBuilder::kChunkCells + engine::TerrainMeshBuilder::kChunkCells / 2,
                         _data->Samples() - 1);
            const int centreRow =
                std::min(z * engine::TerrainMeshBuilder::kChunkCells + engine::TerrainMeshBuilder::kChunkCells / 2,
                         _data->Samples() - 1);
            const engine::Vector3 centre{origin.x + (x + 0.5f) * chunkSize, _data->HeightAt(centreColumn, centreRow),
                                         origin.z + (z + 0.5f) * chunkSize};
            lod.AddChunk(renderer,
                         {engine::TerrainMeshBuilder::Chunk(*_data, x, z, 1),
                          engine::TerrainMeshBuilder::Chunk(*_data, x, z, 2),
                          engine::TerrainMeshBuilder::Chunk(*_data, x, z, 4)},
                         centre);
        }
    }
}

void TerrainScene::BuildSea() {
    engine::GameObject& sea = engine::GameObject::Create("Sea", &GetTransform());
    sea.SetLayer(LayerMgr::Layer_Water());
    sea.AddComponent<engine::SeaSurface>().Build(*_data);

    // The collider covers the terrain and a wide margin around it, its top at sea level.
    engine::GameObject& collider = engine::GameObject::Create("SeaCollider", &GetTransform());
    collider.SetLayer(LayerMgr::Layer_Water());
    collider.GetTransform().SetPosition({0.0f, _data->SeaLevel() - kSeaColliderDepth * 0.5f, 0.0f});
    auto& box = collider.AddComponent<engine::BoxCollider>();
    box.SetSize({_data->Size() * 3.0f, kSeaColliderDepth, _data->Size() * 3.0f});
}

void TerrainScene::ApplyAtmosphere() const {
    const engine::TerrainAtmosphere& a = _data->Atmosphere();
    engine::RenderSettings::sunDirection = a.sunDirection;
    engine::RenderSettings::sunColor = a.sunColour;
    engine::RenderSettings::ambientSky = a.ambient;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = a.fogColour;
    engine::RenderSettings::fogStart = a.fogStart;
    engine::RenderSettings::fogEnd = a.fogEnd;
    engine::RenderSettings::Apply();
}

} // namespace Zarn
