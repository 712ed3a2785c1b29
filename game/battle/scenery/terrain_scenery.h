#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/terrain_name.h"

#include <memory>

namespace engine {
class GameObject;
class Mesh;
class TerrainData;
class Texture;
} // namespace engine

namespace Zarn {

struct AbstractInstanceObjsList;

/// The trees and rocks of a terrain, placed from its height field as the scene tools would bake
/// them: on dry land that is flat enough for each kind, grouped into square cells that share one
/// bounding sphere per cell, with three levels of detail by distance and the ground's baked light.
/// The same terrain always gets the same scenery.
class TerrainScenery {
public:
    /// The side of one cell of scenery, each with one bounding sphere.
    static constexpr float kCell = 1280.0f;
    /// The distance bands: full detail, less, the least, and past the last nothing.
    static constexpr float kBands[3] = {1800.0f, 4000.0f, 8000.0f};

    /// The kinds of that terrain, lit by its lightmap (slot `lightmapIndex`).
    static std::shared_ptr<AbstractInstanceObjsList> Make(const engine::TerrainData& terrain, TerrainName name,
                                                          std::shared_ptr<engine::Texture> lightmap, int lightmapIndex,
                                                          int layer);
    /// A tree: a trunk under one (or two) cones, with `sides` around.
    static std::shared_ptr<engine::Mesh> Tree(int sides, int tiers, engine::Color leaves);
    /// A desert bush: a short trunk under a low, wide, rounded crown.
    static std::shared_ptr<engine::Mesh> Scrub(int sides, engine::Color leaves);
    /// A rock: a squat, lumpy double pyramid.
    static std::shared_ptr<engine::Mesh> Rock(int sides, engine::Color stone);
};

} // namespace Zarn
