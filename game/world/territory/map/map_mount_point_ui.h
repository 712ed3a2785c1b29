#pragma once

#include "engine/scene/component.h"
#include "game/world/territory/map/map_data.h"

#include <cstdint>

namespace engine {
class WorldText;
}

namespace Zarn {

/// The marker of one region on the world map: the region's name at its marker point, larger and
/// bold for the capitals, in the world so that it moves with the map.
class MapMountPointUI : public engine::Component {
public:
    engine::WorldText* ctryName = nullptr;
    std::int32_t regionLev = 0;
    std::int32_t regionId = 0;

    /// Names and places the marker of a region of that level at its marker point.
    void InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point);
};

} // namespace Zarn
