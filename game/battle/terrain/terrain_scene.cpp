/*
 * Decodes a terrain from its assets and builds the whole scene for it under one object: light,
 * ground, scenery, sea, sky, fog, clouds and weather. Open creates that object, OnObjectCreated
 * loads the data, and Build runs the steps, which all read the shared `_data`. Their order matters
 * where one step feeds another: BuildLight bakes the lightmap that BuildScenery hands on, and the
 * sky has to exist before the flare is hung under it. The lightmap list and render settings are
 * global, and OnObjectDestroyed takes back the lightmap.
 */
#include "game/battle/terrain/terrain_scene.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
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
#include "engine/terrain/terrain_lightmap.h"
#include "engine/terrain/terrain_lod.h"
#include "engine/terrain/terrain_mesh_builder.h"
#include "game/battle/effects/particle_look.h"
#include "game/battle/effects/quality_controller.h"
#include "game/battle/scenery/instance_obj_mgr.h"
#include "game/battle/scenery/single_lightmap_object.h"
#include "game/battle/scenery/terrain_scenery.h"
#include "game/battle/world/cloud_controller.h"
#include "game/battle/world/cloud_manager.h"
#include "game/battle/world/global_fog_control.h"
#include "game/battle/world/lens_flare_control.h"
#include "game/battle/world/main_light_control.h"
#include "game/battle/world/sky_box_controller.h"
#include "game/battle/world/water_control.h"
#include "game/battle/world/water_reflection.h"
#include "game/battle/world/weather_controller.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/assets/ab_manager.h"

namespace Zarn {

namespace {

// How far out towards the sun the flare stands, and how big it is, in the sky's radii.
constexpr float kFlareDistance = 0.85f;
constexpr float kFlareSize = 0.12f;
// The weather falls in a ball of this radius around its camera, kept far below the world.
constexpr float kWeatherReach = 90.0f;
constexpr engine::Vector3 kWeatherPlace{0.0f, -90000.0f, 0.0f};
constexpr float kWeatherCameraDepth = 5.0f;

struct WeatherKind {
    TerrainName terrain;
    const char* name;
    float rate, lifetime, size, gravity;
    // The cap on live particles, to be weighed against rate times lifetime: for rain that is 260 *
    // 0.7 = 182 at the shortest lifetime.
    int most;
    engine::Color colour;
};

// Rain lashes the storm coast; snow drifts over the peaks.
constexpr WeatherKind kWeather[] = {
    {TerrainName::DXG, "Rain", 260.0f, 0.7f, 0.5f, 9.0f, 220, {0.78f, 0.84f, 0.92f, 0.55f}},
    {TerrainName::HM, "Snow", 70.0f, 3.5f, 0.9f, 0.25f, 260, {1.0f, 1.0f, 1.0f, 0.85f}},
};

// Null means the terrain has no weather, and BuildWeather then creates nothing.
const WeatherKind* WeatherOf(TerrainName terrain) {
    for (const WeatherKind& kind : kWeather)
        if (kind.terrain == terrain)
            return &kind;
    return nullptr;
}

} // namespace

// The three assets share the terrain's name, the last two with a suffix. The result is null if one
// is missing, without a log entry, or if decoding fails, so callers have to check it.
std::shared_ptr<engine::TerrainData> TerrainScene::LoadData(TerrainName terrain) {
    const std::string name = ToString(terrain);
    const auto descriptor = ABManager::LoadAsset<engine::TextAsset>(kBundle, name);
    const auto heights = ABManager::LoadAsset<engine::TextAsset>(kBundle, name + "_height");
    const auto colours = ABManager::LoadAsset<engine::TextAsset>(kBundle, name + "_colour");
    if (!descriptor || !heights || !colours)
        return nullptr;
    // Decoding reports bad data by throwing. Catching it here turns a broken asset into a logged
    // error and an empty scene.
    try {
        return engine::TerrainData::Decode(descriptor->Text(), heights->bytes, colours->bytes);
    } catch (const std::exception& error) {
        engine::Log::Error("Terrain " + name + " cannot be read: " + error.what());
        return nullptr;
    }
}

engine::GameObject& TerrainScene::Open(TerrainName terrain) {
    engine::GameObject& root = engine::GameObject::Create(ToString(terrain));
    // Kept inactive until `terrain` is set, because OnObjectCreated reads it to choose the assets.
    root.SetActive(false);
    root.AddComponent<TerrainScene>().terrain = terrain;
    root.SetActive(true);
    return root;
}

void TerrainScene::OnObjectCreated() {
    // If Build has already been given data, nothing is loaded and the scene is not built twice.
    if (_data)
        return;
    if (auto data = LoadData(terrain))
        Build(std::move(data));
}

void TerrainScene::Build(std::shared_ptr<engine::TerrainData> data) {
    // Has to come first, since every step below dereferences `_data`.
    _data = std::move(data);
    BuildLight();
    BuildGround();
    BuildScenery();
    BuildSea();
    // The sky is kept as a reference because the flare becomes its child.
    engine::GameObject& sky = engine::GameObject::Create("Sky", &GetTransform());
    sky.AddComponent<engine::SkyDome>().Build(_data->Atmosphere());
    sky.AddComponent<SkyBoxController>();
    BuildFlare(sky);
    ApplyAtmosphere();
    BuildFog();
    BuildClouds();
    BuildWeather();
}

void TerrainScene::BuildFlare(engine::GameObject& sky) {
    // Under the sky, at the sky's distance towards the sun: it keeps its place in the view as the
    // sky follows the camera, and the hills in front of the sun hide it.
    engine::GameObject& flare = engine::GameObject::Create("LensFlare", &sky.GetTransform());
    // sunDirection is the way the light travels, so it is reversed to point at the sun.
    const engine::Vector3 toSun = (_data->Atmosphere().sunDirection * -1.0f).Normalized();
    // A local position, so it moves with the sky. At 0.85 of the radius the flare stays inside the
    // dome.
    flare.GetTransform().SetLocalPosition(toSun * (engine::SkyDome::kRadius * kFlareDistance));
    auto& glow = flare.AddComponent<engine::SpriteRenderer>();
    glow.sprite = LensFlareControl::GlowTexture();
    const engine::Color sun = _data->Atmosphere().sunColour;
    glow.color = {sun.r, sun.g, sun.b, 0.85f};
    glow.size = {engine::SkyDome::kRadius * kFlareSize, engine::SkyDome::kRadius * kFlareSize};
    flare.AddComponent<LensFlareControl>();
    // The effects setting is read once, as the scene is built.
    flare.SetActive(QualityController::EffectEnable());
}

void TerrainScene::BuildWeather() {
    const WeatherKind* kind = WeatherOf(terrain);
    if (kind == nullptr)
        return;
    // Far below the world, where no battle camera reaches; its own camera draws it over the view.
    engine::GameObject& weather = engine::GameObject::Create("Weather", &GetTransform());
    // Inactive while it is put together, so that WeatherController does not come to life before
    // its camera is assigned.
    weather.SetActive(false);
    weather.GetTransform().SetPosition(kWeatherPlace);
    // Camera and emitter both sit at the parent's own position, so the particles fall all around
    // the eye.
    engine::GameObject& eye = engine::GameObject::Create("WeatherCamera", &weather.GetTransform());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.depth = kWeatherCameraDepth;
    camera.nearClipPlane = 0.3f;
    // Three times the ball's radius, 270, so particles that drift out of the ball are not cut off
    // at once.
    camera.farClipPlane = kWeatherReach * 3.0f;
    camera.cullingMask = 1u << kSceneryLayer;
    engine::GameObject& fall = engine::GameObject::Create(kind->name, &weather.GetTransform());
    fall.AddComponent<engine::ParticleSystem>();
    fall.AddComponent<engine::ParticleSystemRenderer>();
    auto& look = fall.AddComponent<ParticleLook>();
    look.rate = kind->rate;
    look.lifetimeMin = kind->lifetime;
    // Lifetimes spread upwards by up to 30 percent: 0.7 to 0.91 for rain.
    look.lifetimeMax = kind->lifetime * 1.3f;
    look.sizeMin = kind->size;
    look.sizeMax = kind->size * 1.6f;
    look.startColor = kind->colour;
    // The same colour with zero alpha, so particles fade out instead of vanishing at the end of
    // their life.
    look.endColor = {kind->colour.r, kind->colour.g, kind->colour.b, 0.0f};
    look.shape = engine::EmitterShape::Sphere;
    look.radius = kWeatherReach;
    look.worldSpace = true;
    look.gravity = kind->gravity;
    look.additive = false;
    look.maxParticles = kind->most;
    // Called once all the fields above are set, so that it works from the finished look.
    look.Apply();
    weather.AddComponent<WeatherController>().WeatherCamera = &camera;
    weather.SetActive(true);
}

void TerrainScene::BuildLight() {
    const engine::TerrainAtmosphere& a = _data->Atmosphere();
    engine::GameObject& sun = engine::GameObject::Create("MainLight", &GetTransform());
    // The light looks along the sun's direction, the same vector that the bake below uses, so
    // moving objects and the ground are lit from the same side.
    sun.GetTransform().SetRotation(engine::Quaternion::LookRotation(a.sunDirection));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = a.sunColour;
    sun.AddComponent<MainLightControl>().MainLight = &light;
    // The ground's light is baked once, hills' shadows and all; the sun lights only what moves.
    _lightmap = engine::TerrainLightmap::Bake(*_data, a.sunDirection, a.sunColour, a.ambient);
    // Replaces the global list with this single map. Chunks and scenery refer to it through
    // kLightmapSlot, so that slot and the map's place in the list have to agree.
    engine::LightmapSettings::lightmaps = {_lightmap};
}

void TerrainScene::BuildScenery() {
    engine::GameObject& scenery = engine::GameObject::Create("InstanceObjMgr", &GetTransform());
    auto& manager = scenery.AddComponent<InstanceObjMgr>();
    // Uses `_lightmap`, so BuildLight has to have run. The scenery is drawn on the terrain's
    // layer.
    manager.ObjsList = {TerrainScenery::Make(*_data, terrain, _lightmap, kLightmapSlot, LayerMgr::Layer_Terrain())};
}

void TerrainScene::OnObjectDestroyed() {
    // The next scene brings its own baked light.
    auto& maps = engine::LightmapSettings::lightmaps;
    // The list is cleared only while it still starts with this scene's map. If the next scene has
    // already installed its own, that one stays.
    if (!maps.empty() && maps.front() == _lightmap)
        maps.clear();
}

void TerrainScene::BuildFog() {
    const engine::TerrainAtmosphere& a = _data->Atmosphere();
    // The fog colour and distances also go to the render settings in ApplyAtmosphere. Both read
    // the same atmosphere, which keeps them in agreement.
    auto& fog = engine::GameObject::Create("GlobalFog", &GetTransform()).AddComponent<GlobalFogControl>();
    // Near the eye the haze is a lighter shade of the horizon's fog.
    engine::Color near = a.fogColour;
    // Each channel moves a quarter of the way to white: 0.6 becomes 0.6 + 0.4 * 0.25 = 0.7.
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
    // The group stays inactive until all clouds and their manager are in place.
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
    // Collision uses the height field itself, apart from the chunk meshes, so it does not change
    // with the level of detail being drawn.
    ground.AddComponent<engine::TerrainCollider>().SetHeightField(_data->MakeHeightField());
    auto& lod = ground.AddComponent<engine::TerrainLod>();
    // One material serves all chunks, so a change to it affects the whole ground.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"));
    material->name = "Ground";
    // Chunk skirts face every way; the ground's underside is never in view anyway.
    material->cull = engine::CullMode::Off;
    const int chunks = engine::TerrainMeshBuilder::ChunksPerSide(*_data);
    // Cells per chunk times the cell's size, giving the chunk's side in world units.
    const float chunkSize = engine::TerrainMeshBuilder::kChunkCells * _data->CellSize();
    const engine::Vector3 origin = _data->Origin();
    for (int z = 0; z < chunks; ++z) {
        for (int x = 0; x < chunks; ++x) {
            engine::GameObject& chunk = engine::GameObject::Create(
                "Chunk_" + std::to_string(x) + "_" + std::to_string(z), &ground.GetTransform());
            chunk.SetLayer(ground.GetLayer());
            auto& renderer = chunk.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(material);
            // The lightmap goes through this component rather than straight to the renderer. It
            // copies the values on its first frame, so filling them in after adding it is early
            // enough.
            auto& baked = chunk.AddComponent<SingleLightmapObject>();
            baked.MeshRenderer = &renderer;
            // Every chunk gets the same scale-offset, since one lightmap covers the whole terrain;
            // only the chunk's position tells its part of the map from another's.
            baked.LightmapData = {engine::TerrainLightmap::ScaleOffset(*_data), kLightmapSlot};
            // The sample in the middle of the chunk. If a chunk had 32 cells, chunk 2 would read
            // column 2 * 32 + 16 = 80. The clamp keeps an edge chunk that runs past the samples
            // from reading outside them.
            const int centreColumn =
                std::min(x * engine::TerrainMeshBuilder::kChunkCells + engine::TerrainMeshBuilder::kChunkCells / 2,
                         _data->Samples() - 1);
            const int centreRow =
                std::min(z * engine::TerrainMeshBuilder::kChunkCells + engine::TerrainMeshBuilder::kChunkCells / 2,
                         _data->Samples() - 1);
            const engine::Vector3 centre{origin.x + (x + 0.5f) * chunkSize, _data->HeightAt(centreColumn, centreRow),
                                         origin.z + (z + 0.5f) * chunkSize};
            // All three detail levels, at 1, 2 and 4, are built up front, so opening a terrain
            // pays for three meshes per chunk and a later switch builds nothing.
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
    auto& control = sea.AddComponent<WaterControl>();
    // Fetched after SeaSurface::Build, as nothing in this method adds a mesh renderer itself, and
    // set before Init runs.
    control.renderer = sea.GetComponent<engine::MeshRenderer>();
    control.Init();
    // The mirror shows the sky and the clouds: the terrain and the planes would cost a second
    // full draw of the world for the little of them the waves let through.
    sea.AddComponent<WaterReflection>().m_ReflectLayers = 1u << kSceneryLayer;

    // The collider covers the terrain and a wide margin around it, its top at sea level.
    engine::GameObject& collider = engine::GameObject::Create("SeaCollider", &GetTransform());
    collider.SetLayer(LayerMgr::Layer_Water());
    // The box is centred on its position, so it is lowered by half its depth: with a depth of 100
    // and the sea at 0, the centre is at -50 and the top at 0.
    collider.GetTransform().SetPosition({0.0f, _data->SeaLevel() - kSeaColliderDepth * 0.5f, 0.0f});
    auto& box = collider.AddComponent<engine::BoxCollider>();
    // Three times the terrain's side around the world origin: a terrain of 10000 gets a box from
    // -15000 to 15000 in x and z.
    box.SetSize({_data->Size() * 3.0f, kSeaColliderDepth, _data->Size() * 3.0f});
}

// Writes settings that belong to the whole program, not to this object, so the terrain opened last
// decides them.
void TerrainScene::ApplyAtmosphere() const {
    const engine::TerrainAtmosphere& a = _data->Atmosphere();
    engine::RenderSettings::sunDirection = a.sunDirection;
    engine::RenderSettings::sunColor = a.sunColour;
    engine::RenderSettings::ambientSky = a.ambient;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = a.fogColour;
    engine::RenderSettings::fogStart = a.fogStart;
    engine::RenderSettings::fogEnd = a.fogEnd;
    // Comes after all the assignments, so that the values take effect together.
    engine::RenderSettings::Apply();
}

} // namespace Zarn
