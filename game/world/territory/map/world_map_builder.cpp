#include "game/world/territory/map/world_map_builder.h"

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/core/scene/project_layers.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/map/country_obj.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/outline_mgr.h"
#include "game/world/territory/map/twinkle_region_mgr.h"
#include "game/world/territory/season_profile.h"

#include <cmath>

namespace Zarn {

namespace {

// A region's owner colour and highlight over the land: see-through, so the land shows under it.
constexpr std::string_view kRegionFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform vec4 _OverlayColor;
uniform float _Overlay;
uniform vec4 _GlowColor;
uniform float _Glow;
out vec4 fragColor;
void main() {
    vec4 c = vec4(_OverlayColor.rgb, 0.8 * _Overlay);
    vec4 g = vec4(_GlowColor.rgb, 0.6 * _Glow);
    float a = g.a + c.a * (1.0 - g.a);
    vec3 rgb = a > 0.0 ? (g.rgb * g.a + c.rgb * c.a * (1.0 - g.a)) / a : vec3(0.0);
    fragColor = vec4(rgb, a);
}
)";

// How thick the border lines are drawn for the widths of OutlineMgr (1.5 to 3 at levels 0 to 2).
constexpr float kLineUnit = 0.05f;
// The coast line of the overview, thicker: it alone outlines the land from afar.
constexpr float kCoastWidth = 0.28f;

const engine::Color kSeaDeep{0.055f, 0.122f, 0.235f, 1.0f};
const engine::Color kSeaShallow{0.098f, 0.212f, 0.365f, 1.0f};
const engine::Color kCoastColour{0.80f, 0.89f, 0.96f, 1.0f};
// A palette colour taken a share of the way from the panel's blue towards it.
engine::Color Tint(engine::Color colour, float share) {
    const engine::Color kPanel{0x13 / 255.0f, 0x21 / 255.0f, 0x3A / 255.0f, 1.0f};
    return {kPanel.r + (colour.r - kPanel.r) * share, kPanel.g + (colour.g - kPanel.g) * share,
            kPanel.b + (colour.b - kPanel.b) * share, 1.0f};
}
// Land nobody holds, one tone over all three war areas: the palette's dim text over the panel's
// blue. Only the owners' legend colours tint the map; the zones read from their names.
const engine::Color kNeutralLand = Tint({0x93 / 255.0f, 0xA7 / 255.0f, 0xC7 / 255.0f, 1.0f}, 0.50f);

std::shared_ptr<engine::Material> Unlit() {
    return std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
}

// Everything over the land shares the blended queue, so that the map's one sorting order (0 to
// 39) decides what covers what: regions by their colour, lines 25 to 27, flashes 29, texts 30,
// arrows 34 and 35.
std::shared_ptr<engine::Material> Overlay() {
    auto material = Unlit();
    material->MakeTransparent(engine::BlendMode::AlphaBlend);
    return material;
}

std::shared_ptr<engine::Material> RegionMaterial() {
    auto shader = engine::Shader::FindOrCreate(
        "WorldMap/Region", std::string(engine::ShaderLibrary::ObjectVertexSource()), std::string(kRegionFragment));
    auto material = std::make_shared<engine::Material>(shader);
    material->MakeTransparent(engine::BlendMode::AlphaBlend);
    return material;
}

// A texture of two texels, line and gap, repeated along a dashed line.
std::shared_ptr<engine::Material> DashMaterial() {
    auto material = Unlit();
    auto texture = std::make_shared<engine::Texture2D>(2, 1);
    const std::uint8_t texels[] = {255, 255, 255, 255, 255, 255, 255, 0};
    texture->SetPixels(texels);
    texture->Apply(false);
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    material->SetMainTexture(texture);
    material->MakeTransparent(engine::BlendMode::AlphaBlend);
    return material;
}

std::uint32_t Hash(std::int32_t id) {
    std::uint32_t h = static_cast<std::uint32_t>(id) * 2654435761u;
    h ^= h >> 13;
    return h * 0x5bd1e995u;
}

void SetLayerDeep(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        SetLayerDeep(t.GetChild(i).GetGameObject(), layer);
}

engine::LineRenderer& AddLine(engine::GameObject& parent, const std::string& name,
                              const std::vector<engine::Vector3>& points) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositions(points);
    return line;
}

// The land and the sea as one mesh: the sea a quad a little behind, each region's fan in its
// neutral tone, varied a little from region to region.
std::shared_ptr<engine::Mesh> BaseMesh(const Meridane::WorldMapData& data) {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Color> colours;
    std::vector<std::uint32_t> indices;
    const float w = data.size.x / 2.0f + 40.0f, h = data.size.y / 2.0f + 40.0f;
    positions = {{-w, -h, 0.02f}, {w, -h, 0.02f}, {w, h, 0.02f}, {-w, h, 0.02f}};
    colours = {kSeaDeep, kSeaDeep, kSeaShallow, kSeaShallow};
    indices = {0, 2, 1, 0, 3, 2};
    for (const auto& [id, shape] : data.regions) {
        const float vary = static_cast<float>(Hash(id) % 1000u) / 1000.0f;
        engine::Color c = kNeutralLand;
        const float shade = 0.9f + 0.18f * vary;
        c = {std::min(c.r * shade, 1.0f), std::min(c.g * shade, 1.0f), std::min(c.b * shade, 1.0f), 1.0f};
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
            positions.push_back(shape.vertices[i]);
            // The site in the middle a touch lighter: each region reads as a gentle rise.
            const float lift = i == 0 ? 1.12f : 1.0f;
            colours.push_back(
                {std::min(c.r * lift, 1.0f), std::min(c.g * lift, 1.0f), std::min(c.b * lift, 1.0f), 1.0f});
        }
        // The data winds its triangles counter-clockwise on the map's plane; seen from the
        // camera in front of it, the engine takes clockwise ones as facing it.
        for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
            indices.push_back(base + static_cast<std::uint32_t>(shape.triangles[t]));
            indices.push_back(base + static_cast<std::uint32_t>(shape.triangles[t + 2]));
            indices.push_back(base + static_cast<std::uint32_t>(shape.triangles[t + 1]));
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> normals(positions.size(), engine::Vector3{0, 0, -1});
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colours));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// Flat ribbons of a width along polylines in the map's plane, each segment a quad, wound to face
// the camera in front of the map.
std::shared_ptr<engine::Mesh> RibbonMesh(const std::vector<std::vector<engine::Vector3>>& lines, float width,
                                         const engine::Color& colour) {
    std::vector<engine::Vector3> positions;
    std::vector<std::uint32_t> indices;
    const float half = width / 2.0f;
    for (const std::vector<engine::Vector3>& line : lines) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const engine::Vector3 a = line[i], b = line[i + 1];
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0.0f)
                continue;
            // Each piece runs half a width past its ends, so that the joins have no gaps.
            const engine::Vector3 along{dx / length * half, dy / length * half, 0.0f};
            const engine::Vector3 side{-dy / length * half, dx / length * half, 0.0f};
            const auto base = static_cast<std::uint32_t>(positions.size());
            positions.push_back(a - along - side);
            positions.push_back(a - along + side);
            positions.push_back(b + along + side);
            positions.push_back(b + along - side);
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    std::vector<engine::Color> colours(positions.size(), colour);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetColors(std::move(colours));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

std::shared_ptr<engine::Mesh> RegionMesh(const Meridane::RegionShape& shape) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<std::uint32_t> indices;
    for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        indices.push_back(static_cast<std::uint32_t>(shape.triangles[t]));
        indices.push_back(static_cast<std::uint32_t>(shape.triangles[t + 2]));
        indices.push_back(static_cast<std::uint32_t>(shape.triangles[t + 1]));
    }
    std::vector<engine::Vector3> positions = shape.vertices;
    for (engine::Vector3& p : positions)
        p.z = -0.01f;
    std::vector<engine::Color> colours(positions.size(), engine::Color{1, 1, 1, 1});
    mesh->SetVertices(std::move(positions));
    mesh->SetColors(std::move(colours));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

} // namespace

RegionTapArea::RegionTapArea()
    : _collider(
          std::make_unique<engine::Collider2D>(engine::PhysicsWorld2D::Main(), engine::Collider2D::Kind::Polygon)) {
    _collider->enabled = false;
}

RegionTapArea::~RegionTapArea() = default;

void RegionTapArea::SetOutline(const std::vector<engine::Vector3>& points) {
    _collider->points.clear();
    for (const engine::Vector3& p : points)
        _collider->points.push_back({p.x, p.y});
    const engine::Transform& t = GetGameObject().GetTransform();
    const engine::Vector3 at = t.GetPosition();
    const engine::Vector3 scale = t.GetLossyScale();
    _collider->position = {at.x, at.y};
    _collider->scale = {scale.x, scale.y};
    _collider->userData = &GetGameObject();
    _collider->layer = GetGameObject().GetLayer();
}

void RegionTapArea::OnEnabled() {
    _collider->enabled = true;
}

void RegionTapArea::OnDisabled() {
    _collider->enabled = false;
}

engine::GameObject& WorldMapBuilder::Build(const std::string& name,
                                           std::shared_ptr<const Meridane::WorldMapData> data) {
    const int layer = ProjectLayers::kWorldMap;
    engine::GameObject& cameraObject = engine::GameObject::Create("MapCamera");
    cameraObject.SetLayer(layer);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Ref<engine::Camera> cameraRef = &camera;
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 400.0f;
    camera.depth = 20.0f;
    camera.cullingMask = 1u << layer;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kSeaDeep;

    engine::GameObject& map = engine::GameObject::Create(name);
    map.SetActive(false);
    map.GetTransform().SetPosition({0.0f, kMapY, 0.0f});
    auto& base = map.AddComponent<engine::MeshRenderer>();
    base.mesh = BaseMesh(*data);
    base.SetSharedMaterial(Unlit());

    engine::GameObject& countries = engine::GameObject::Create("Countries", &map.GetTransform());
    engine::GameObject& taps = engine::GameObject::Create("TapAreas", &map.GetTransform());
    auto regionMaterial = RegionMaterial();
    for (const auto& [id, shape] : data->regions) {
        engine::GameObject& region =
            engine::GameObject::Create("Country_" + std::to_string(id), &countries.GetTransform());
        region.SetLayer(layer);
        auto& renderer = region.AddComponent<engine::MeshRenderer>();
        renderer.mesh = RegionMesh(shape);
        renderer.SetSharedMaterial(regionMaterial);
        region.AddComponent<CountryObj>();
        engine::GameObject& tap = engine::GameObject::Create("Territory_" + std::to_string(id), &taps.GetTransform());
        tap.SetLayer(layer);
        tap.AddComponent<RegionTapArea>().SetOutline(shape.outline.Points);
    }

    engine::GameObject& outline = engine::GameObject::Create("Outline", &map.GetTransform());
    std::vector<std::vector<engine::Vector3>> coasts;
    for (const auto& [lineId, indices] : data->edges.pointsIndex) {
        std::vector<engine::Vector3> points;
        for (const std::int32_t index : indices) {
            engine::Vector3 p = data->edges.points[static_cast<std::size_t>(index)];
            p.z = -0.02f;
            points.push_back(p);
        }
        engine::LineRenderer& line = AddLine(outline, lineId, points);
        line.widthMultiplier = kLineUnit;
        line.textureMode = engine::LineTextureMode::Tile;
        if (lineId.compare(4, 4, "9999") == 0)
            coasts.push_back(std::move(points));
    }
    // The overview's coast: one ribbon in the map's plane, made once, since the camera always
    // looks straight at the map.
    engine::GameObject& coast = engine::GameObject::Create("BorderLin", &map.GetTransform());
    auto& shore = coast.AddComponent<engine::MeshRenderer>();
    shore.mesh = RibbonMesh(coasts, kCoastWidth, kCoastColour);
    shore.SetSharedMaterial(Overlay());
    shore.sortingOrder = 26;
    engine::GameObject::Create("Twinkle", &map.GetTransform()).AddComponent<TwinkleRegionMgr>();
    // The region markers, in front of the lines; hidden with the rest in the overview.
    engine::GameObject::Create("UIParent", &map.GetTransform()).GetTransform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    auto& outlines = outline.AddComponent<OutlineMgr>();
    outlines.Asset = &data->edges;
    outlines.defaultMat = Overlay();
    outlines.dashEdgeMat = DashMaterial();

    SetLayerDeep(map, layer);
    map.AddComponent<MapDataHolder>().data = data;
    // The camera is handed over, since a hidden camera is found by no name.
    map.AddComponent<MapMgrInteraction>().mapCamera = cameraRef.Get();
    map.AddComponent<MapMgr>();
    map.SetActive(true);
    return map;
}

std::string WorldMapBuilder::SeasonMapName() {
    return ProfileMgr::Get<SeasonProfile>()->IsTerritoryNewSeason() ? "WorldMap" : "WorldMapOld";
}

bool WorldMapBuilder::LoadWorldMap() {
    if (MapMgr::Exist())
        return true;
    const std::string name = SeasonMapName();
    const std::optional<std::string> text = ConfigDataHelper::ReadFileContent(name + "Data", true);
    if (!text) {
        engine::Log::Error("the world map " + name + " has no data");
        return false;
    }
    std::string error;
    std::shared_ptr<const Meridane::WorldMapData> data = Meridane::WorldMapData::Parse(*text, error);
    if (!data) {
        engine::Log::Error("the world map " + name + ": " + error);
        return false;
    }
    Build(name, std::move(data));
    return true;
}

void WorldMapBuilder::SetShown(bool shown) {
    if (!MapMgr::Exist())
        return;
    MapMgr* map = MapMgr::Inst();
    map->GetGameObject().SetActive(shown);
    MapMgrInteraction* interaction = map->Interaction();
    if (engine::Camera* camera = interaction != nullptr ? interaction->mainCamera() : nullptr)
        camera->GetGameObject().SetActive(shown);
}

void WorldMapBuilder::ResetWorldMap() {
    // The region table and the colours load again, from the season's files, when next asked.
    CfgDataCollection::Unload<RealTerritoryCfgData>();
    CfgDataCollection::Unload<TerritoryCfgData>();
    if (!MapMgr::Exist())
        return;
    MapMgr* map = MapMgr::Inst();
    if (map->GetGameObject().GetName() == SeasonMapName())
        return;
    const bool shown = map->GetGameObject().IsActiveSelf();
    MapMgrInteraction* interaction = map->Interaction();
    if (engine::Camera* camera = interaction != nullptr ? interaction->mainCamera() : nullptr)
        engine::Object::DestroyImmediate(&camera->GetGameObject());
    engine::Object::DestroyImmediate(&map->GetGameObject());
    if (LoadWorldMap())
        SetShown(shown);
}

} // namespace Zarn
