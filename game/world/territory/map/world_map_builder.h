#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/world/territory/map/map_data.h"

#include <memory>
#include <string>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace Zarn {

/// Holds the data a world map object was made from, for the components beside it.
class MapDataHolder : public engine::Component {
public:
    std::shared_ptr<const Meridane::WorldMapData> data;
};

/// A region's tap area: a flat collider of its outline, on the map's plane, named "Territory_"
/// and the region id.
class RegionTapArea : public engine::Component {
public:
    RegionTapArea();
    ~RegionTapArea() override;

    /// Takes the outline (map-local points) and places the collider where its object stands.
    void SetOutline(const std::vector<engine::Vector3>& points);
    engine::Collider2D& Collider() { return *_collider; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::unique_ptr<engine::Collider2D> _collider;
};

/// Makes a world map object from its generated data: the land and sea, one mesh and tap area
/// per region, the region border lines, the coast line of the overview and the map camera.
class WorldMapBuilder {
public:
    /// Where the map stands: far from the hangar, so no hangar camera sees it.
    static constexpr float kMapY = -30000.0f;

    /// Makes the map of the current season ("WorldMap", or "WorldMapOld" outside a new season)
    /// unless one is up; false, with the reason logged, when its data is missing or malformed.
    static bool LoadWorldMap();
    /// Makes the named map from its data; the object is returned active.
    static engine::GameObject& Build(const std::string& name, std::shared_ptr<const Meridane::WorldMapData> data);
    /// Shows or hides the map and its camera.
    static void SetShown(bool shown);
    /// The season's map and region table, after the season is first known or changes: the
    /// region table and colours are read again from the season's files when next asked, and a map up of the
    /// other season is replaced by the season's own, shown as the old one was.
    static void ResetWorldMap();
    /// The map the season plays on: "WorldMap" in a new season, else "WorldMapOld".
    static std::string SeasonMapName();
};

} // namespace Zarn
