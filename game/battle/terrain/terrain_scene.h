#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/battle/modes/terrain_name.h"

#include <memory>
#include <string>

namespace engine {
class TerrainData;
class Texture2D;
} // namespace engine

namespace Zarn {

/// The world of one battle terrain, built from its packed data when the terrain scene loads: the
/// ground in chunks with levels of detail and its height-field collider on the terrain layer, the
/// sea with its collider at sea level on the water layer and its reflection, the sky, the sun
/// with the ground's baked light, the instanced trees and rocks, the fog and the clouds. Each
/// terrain scene ("HL", "HG", ...) is an object carrying this component with its terrain named.
class TerrainScene : public engine::Component {
public:
    /// The bundle that holds every terrain's descriptor, height map and colour map.
    static constexpr const char* kBundle = "terrains.ab";
    /// Depth of the sea's collider below the surface: a bullet moving 30 units a frame still
    /// meets it.
    static constexpr float kSeaColliderDepth = 200.0f;
    /// Cloud sprites per terrain; the terrain's cloud data places them.
    static constexpr int kClouds = 24;
    /// The layer of the sky and the clouds, the scenery the sea mirrors.
    static constexpr int kSceneryLayer = 0;
    /// The slot of the terrain's baked light among the scene's lightmaps.
    static constexpr int kLightmapSlot = 0;

    TerrainName terrain = TerrainName::HL;

    /// The terrain as built; none before the scene has loaded or when its data is missing.
    const std::shared_ptr<engine::TerrainData>& Data() const { return _data; }
    /// Builds the world from data already read, under this component's object.
    void Build(std::shared_ptr<engine::TerrainData> data);

    /// Reads a terrain's packed data from the terrain bundle; none (with the reason logged) when
    /// the bundle is not loaded or the data is missing or damaged.
    static std::shared_ptr<engine::TerrainData> LoadData(TerrainName terrain);
    /// Makes a terrain scene's root object for a terrain, as loading its scene does.
    static engine::GameObject& Open(TerrainName terrain);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    std::shared_ptr<engine::TerrainData> _data;
    std::shared_ptr<engine::Texture2D> _lightmap;

    void BuildLight();
    void BuildGround();
    void BuildScenery();
    void BuildSea();
    void ApplyAtmosphere() const;
    void BuildFog();
    void BuildClouds();
    void BuildFlare(engine::GameObject& sky);
    void BuildWeather();
};

} // namespace Zarn
