/*
 * Turns a terrain's recipe into instanced scenery. Make looks up the recipe, lays out one bounding
 * sphere per grid cell, builds three meshes for each kind and scatters instances by drawing random
 * spots and rejecting those the height field rules out. Tree, Scrub and Rock assemble their meshes
 * from cones through MeshParts. One random generator runs through both kinds, so the order of
 * draws is part of the result: adding, removing or moving a draw shifts everything placed after
 * it. Spheres and per-cell instance data share one row-major cell number.
 */
#include "game/battle/scenery/terrain_scenery.h"

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_lightmap.h"
#include "game/battle/scenery/instance_objs.h"

#include <cmath>
#include <string>

namespace Zarn {

namespace {

constexpr float kTau = 6.2831853f;

// What a kind of scenery looks like: a tree of one or two cones, a low rounded desert bush or a rock.
enum class Shape { Tree, Scrub, Rock };

// One kind of scenery on one terrain: how many, where it may stand, how big and what colour.
struct KindRecipe {
    const char* name;
    Shape shape;
    int count;
    // Counted from sea level, whereas maxHeight is compared with the ground height itself.
    float minHeight;
    float maxHeight;
    // Rise over run, not degrees: 0.45 is about 24 degrees and 1.2 about 50.
    float maxSlope;
    // The range of the horizontal scale; the vertical scale is drawn as a multiple of it in Make.
    float minSize;
    float maxSize;
    engine::Color colour;
};

struct TerrainRecipe {
    TerrainName terrain;
    KindRecipe kinds[2];
};

constexpr engine::Color kGreen{0.30f, 0.55f, 0.25f, 1.0f};
constexpr engine::Color kPine{0.18f, 0.38f, 0.24f, 1.0f};
constexpr engine::Color kGrey{0.55f, 0.54f, 0.52f, 1.0f};
constexpr engine::Color kRed{0.62f, 0.38f, 0.26f, 1.0f};
constexpr engine::Color kSand{0.76f, 0.66f, 0.46f, 1.0f};
constexpr engine::Color kScrub{0.58f, 0.55f, 0.36f, 1.0f};

// Islands grow palms, the canyon (HG) and the desert (XS) stand in rock and low dusty scrub (no
// pine grows there), the peaks (HM) and the storm coast (DXG) in pines, the open sea has its rocky islets, the plains
// their woods. Sizes are stylised groves and boulders, big enough to read from a fighter's height.
constexpr TerrainRecipe kRecipes[] = {
    {TerrainName::HL,
     {{"Tree", Shape::Tree, 700, 12, 420, 0.45f, 40, 70, kGreen},
      {"Rock", Shape::Rock, 220, 6, 600, 0.9f, 30, 70, kGrey}}},
    {TerrainName::HG,
     {{"Scrub", Shape::Scrub, 260, 20, 900, 0.35f, 24, 44, kScrub},
      {"Rock", Shape::Rock, 520, 0, 1400, 1.2f, 40, 110, kRed}}},
    {TerrainName::XS,
     {{"Scrub", Shape::Scrub, 160, 10, 700, 0.30f, 24, 40, kScrub},
      {"Rock", Shape::Rock, 420, 0, 900, 1.0f, 36, 90, kSand}}},
    {TerrainName::HM,
     {{"Tree", Shape::Tree, 700, 20, 800, 0.55f, 44, 80, kPine},
      {"Rock", Shape::Rock, 240, 0, 1600, 1.2f, 40, 100, kGrey}}},
    {TerrainName::HY,
     {{"Tree", Shape::Tree, 60, 8, 300, 0.50f, 34, 60, kGreen},
      {"Rock", Shape::Rock, 140, 2, 400, 1.2f, 30, 80, kGrey}}},
    {TerrainName::DXG,
     {{"Tree", Shape::Tree, 620, 10, 600, 0.50f, 44, 76, kPine},
      {"Rock", Shape::Rock, 320, 0, 900, 1.1f, 36, 90, kGrey}}},
    {TerrainName::PY,
     {{"Tree", Shape::Tree, 900, 8, 500, 0.40f, 40, 72, kGreen},
      {"Rock", Shape::Rock, 120, 0, 700, 0.9f, 26, 60, kGrey}}},
};

// The pointer leads into the static table, so nobody owns or frees it. Null means the terrain has
// no row, and Make then returns an empty list.
const TerrainRecipe* RecipeOf(TerrainName terrain) {
    for (const TerrainRecipe& recipe : kRecipes)
        if (recipe.terrain == terrain)
            return &recipe;
    return nullptr;
}

// Alpha is reset to 1 and nothing is clamped, so a factor above 1 brightens: 1.15 takes a red of
// 0.58 to about 0.67.
engine::Color Shade(engine::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1.0f};
}

struct MeshParts {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color> colours;
    std::vector<std::uint32_t> indices;

    // A cone (or a pyramid) from a ring at `bottom` to a point at `top`, flat-shaded, lit from above.
    void Cone(int sides, float radius, float bottom, float top, engine::Color colour) {
        // Each side gets its own three vertices, so neighbouring faces can differ in normal and
        // shade. A `top` below `bottom` is allowed and gives a cone pointing down, which Scrub and
        // Rock use for their undersides.
        for (int i = 0; i < sides; ++i) {
            const float a0 = kTau * i / sides, a1 = kTau * (i + 1) / sides;
            const engine::Vector3 p0{radius * std::cos(a0), bottom, radius * std::sin(a0)};
            const engine::Vector3 p1{radius * std::cos(a1), bottom, radius * std::sin(a1)};
            const engine::Vector3 tip{0.0f, top, 0.0f};
            // The cross product may point inwards, depending on which way the cone points. Its
            // sign is settled from the horizontal part alone, so a downward cone ends up with
            // normals facing out and down.
            engine::Vector3 n = engine::Vector3::Cross(tip - p0, p1 - p0).Normalized();
            // Outwards, away from the axis.
            if (n.x * (p0.x + p1.x) + n.z * (p0.z + p1.z) < 0.0f)
                n = n * -1.0f;
            // The shade runs from 0.5 to 1.0 around the cone and is brightest where a0 is 0.8
            // radians. It is written into the vertex colours, so it turns with the instance.
            Face({p0, tip, p1}, n, Shade(colour, 0.75f + 0.25f * std::cos(a0 - 0.8f)));
        }
    }

    // Indices simply count up and no vertex is reused, so a call has to pass exactly three corners
    // to add one triangle.
    void Face(std::initializer_list<engine::Vector3> corners, engine::Vector3 normal, engine::Color colour) {
        for (const engine::Vector3& p : corners) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(p);
            normals.push_back(normal);
            colours.push_back(colour);
        }
    }

    // Moves the arrays out, so the parts are spent afterwards and a second call would not give the
    // same mesh.
    std::shared_ptr<engine::Mesh> Make() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetColors(std::move(colours));
        mesh->SetIndices(std::move(indices));
        return mesh;
    }
};

// Built on the first call and then shared by every kind on every terrain, so a change to it shows
// on all scenery.
std::shared_ptr<engine::Material> SceneryMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Find("Lit"));
        m->name = "Scenery";
        // Seen from every side, whichever way a face was wound.
        m->cull = engine::CullMode::Off;
        return m;
    }();
    return material;
}

} // namespace

// The mesh is about one unit high and is scaled per instance. Tier 0 spans 0.3 to 1.05 and tier 1
// spans 0.6 to 1.25 with a smaller radius, so the cones overlap; the trunk ends at 0.45, inside
// the lowest cone.
std::shared_ptr<engine::Mesh> TerrainScenery::Tree(int sides, int tiers, engine::Color leaves) {
    MeshParts parts;
    parts.Cone(3, 0.12f, 0.0f, 0.45f, {0.36f, 0.26f, 0.18f, 1.0f});
    for (int tier = 0; tier < tiers; ++tier) {
        const float base = 0.3f + 0.3f * tier;
        parts.Cone(sides, 0.42f - 0.1f * tier, base, base + 0.75f - 0.1f * tier, Shade(leaves, 1.0f + 0.08f * tier));
    }
    return parts.Make();
}

std::shared_ptr<engine::Mesh> TerrainScenery::Scrub(int sides, engine::Color leaves) {
    MeshParts parts;
    parts.Cone(3, 0.08f, 0.0f, 0.3f, {0.40f, 0.32f, 0.22f, 1.0f});
    // A crown wider than it is tall, rounded above and below, with a second tuft to one side.
    parts.Cone(sides, 0.62f, 0.32f, 0.7f, Shade(leaves, 1.05f));
    // The top lies below the ring here, so this cone closes the crown from underneath, darker than
    // the upper side.
    parts.Cone(sides, 0.62f, 0.32f, 0.14f, Shade(leaves, 0.8f));
    parts.Cone(sides, 0.3f, 0.5f, 0.86f, Shade(leaves, 1.15f));
    return parts.Make();
}

std::shared_ptr<engine::Mesh> TerrainScenery::Rock(int sides, engine::Color stone) {
    MeshParts parts;
    parts.Cone(sides, 0.6f, 0.0f, 0.55f, stone);
    // The lower half shares the ring at height 0 and reaches down to -0.25, which keeps the rock's
    // base in the ground on uneven land.
    parts.Cone(sides, 0.6f, 0.0f, -0.25f, Shade(stone, 0.7f));
    return parts.Make();
}

std::shared_ptr<AbstractInstanceObjsList> TerrainScenery::Make(const engine::TerrainData& terrain, TerrainName name,
                                                               std::shared_ptr<engine::Texture> lightmap,
                                                               int lightmapIndex, int layer) {
    auto list = std::make_shared<AbstractInstanceObjsList>();
    const TerrainRecipe* recipe = RecipeOf(name);
    if (recipe == nullptr)
        return list;
    for (std::size_t band = 0; band < std::size(kBands); ++band)
        list->DistanceAndColor.push_back({kBands[band], engine::Color{band == 0 ? 1.0f : 0.0f, band == 1 ? 1.0f : 0.0f,
                                                                      band == 2 ? 1.0f : 0.0f, 1.0f}});
    // Rounded up so that the grid covers the whole terrain, with at least one cell: a size of
    // 10000 gives 7.8, hence 8 cells a side.
    const int cells = std::max(1, static_cast<int>(std::ceil(terrain.Size() / kCell)));
    const engine::Vector3 origin = terrain.Origin();
    // Both kinds stand in the same cells, so they share the spheres.
    auto spheres = std::make_shared<SphereBoundingData>();
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const float x = origin.x + (column + 0.5f) * kCell, z = origin.z + (row + 0.5f) * kCell;
            // The radius is 1160. A cell's half diagonal is about 905, so over a corner the sphere
            // still reaches about 725 up and down from the centre's ground height. A larger kCell
            // or steeper land eats into that margin.
            spheres->Spheres.push_back(
                {{x, engine::TerrainLightmap::GroundHeight(terrain, x, z), z}, kCell * 0.75f + 200.0f});
        }
    }
    const engine::Vector4 scaleOffset = engine::TerrainLightmap::ScaleOffset(terrain);
    // The seed depends only on the numeric value of the terrain name, so renumbering that enum
    // would rearrange the scenery.
    engine::Random random(static_cast<std::uint32_t>(name) * 7919u + 17u);
    for (const KindRecipe& kindRecipe : recipe->kinds) {
        auto kind = std::make_shared<LightmapInstanceObjs>();
        kind->Name = kindRecipe.name;
        if (kindRecipe.shape == Shape::Tree) {
            kind->LOD0 = Tree(7, 2, kindRecipe.colour);
            kind->LOD1 = Tree(5, 1, kindRecipe.colour);
            kind->LOD2 = Tree(3, 1, kindRecipe.colour);
        } else if (kindRecipe.shape == Shape::Scrub) {
            kind->LOD0 = Scrub(7, kindRecipe.colour);
            kind->LOD1 = Scrub(5, kindRecipe.colour);
            kind->LOD2 = Scrub(3, kindRecipe.colour);
        } else {
            kind->LOD0 = Rock(6, kindRecipe.colour);
            kind->LOD1 = Rock(4, kindRecipe.colour);
            kind->LOD2 = Rock(3, kindRecipe.colour);
        }
        kind->Material_LOD0 = SceneryMaterial();
        kind->Layer = layer;
        kind->SphereBoundingData = spheres;
        // These are indices into the bands pushed above, which end at 1800, 4000 and 8000, so they
        // have to change together with kBands.
        kind->MinBandIndex = 2;
        kind->LOD0BandIndex = 0;
        kind->LOD1BandIndex = 1;
        kind->LightmapTex = lightmap;
        kind->LightmapIndex = lightmapIndex;
        // One entry per sphere, sized before placing starts, because instances are filed by cell
        // number.
        kind->ObjDatas.resize(spheres->Spheres.size());
        const float cell = terrain.CellSize();
        // Tries are capped at twenty per wanted instance, so a terrain with little suitable ground
        // ends up with fewer instances instead of looping forever: 700 trees get at most 14000
        // tries.
        for (int placed = 0, tries = 0; placed < kindRecipe.count && tries < kindRecipe.count * 20; ++tries) {
            const float x = origin.x + random.Range(0.0f, terrain.Size());
            const float z = origin.z + random.Range(0.0f, terrain.Size());
            const float h = engine::TerrainLightmap::GroundHeight(terrain, x, z);
            // The gradient's length, from the rise over one terrain cell in x and in z. Rises of 3
            // and 4 over a cell of 10 give 5 / 10 = 0.5, which passes a limit of 0.55 and fails
            // one of 0.45.
            const float slope = std::hypot(engine::TerrainLightmap::GroundHeight(terrain, x + cell, z) - h,
                                           engine::TerrainLightmap::GroundHeight(terrain, x, z + cell) - h) /
                                cell;
            if (h < terrain.SeaLevel() + kindRecipe.minHeight || h > kindRecipe.maxHeight ||
                slope > kindRecipe.maxSlope)
                continue;
            const float size = random.Range(kindRecipe.minSize, kindRecipe.maxSize);
            // A tree of size 50 gets a vertical scale of 80 to 110. Whichever branch is taken
            // makes exactly one draw.
            const float tall = kindRecipe.shape == Shape::Tree    ? size * random.Range(1.6f, 2.2f)
                               : kindRecipe.shape == Shape::Scrub ? size * random.Range(0.9f, 1.3f)
                                                                  : size * random.Range(0.6f, 1.1f);
            const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f);
            // A spot right on the far edge can divide to `cells`, one past the last column, so the
            // index is clamped.
            const int cx = std::clamp(static_cast<int>((x - origin.x) / kCell), 0, cells - 1);
            const int cz = std::clamp(static_cast<int>((z - origin.z) / kCell), 0, cells - 1);
            // The same row-major order in which the spheres were pushed: with 8 cells a side, row
            // 2, column 3 is entry 19. If the two orders differed, instances would be culled by
            // another cell's sphere.
            LightmapInstanceObjData& data = kind->ObjDatas[static_cast<std::size_t>(cz * cells + cx)];
            // Sunk a little, so that no gap shows under it on a slope.
            data.Matrix4X4s.push_back(engine::Matrix4x4::TRS({x, h - size * 0.1f, z}, turn, {size, tall, size}));
            // Pushed once per matrix to keep both arrays in step. The value is the same for all
            // instances, as it maps the whole terrain.
            data.LightmapOffsets.push_back(scaleOffset);
            ++placed;
        }
        // Cells left empty drop out of the drawing at no cost; the spheres stay shared.
        list->Objs.push_back(std::move(kind));
    }
    return list;
}

} // namespace Zarn
