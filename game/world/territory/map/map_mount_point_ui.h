#pragma once

#include "engine/scene/component.h"
#include "game/world/territory/map/map_data.h"

#include <cstdint>

#include <string>

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace Zarn {

/// The marker of one region on the world map: the region's name at its marker point, larger and
/// bold for the capitals, and above it the holder's flag with its badge, in the world so that it
/// moves with the map.
class MapMountPointUI : public engine::Component {
public:
    engine::WorldText* ctryName = nullptr;
    engine::SpriteRenderer* teamB = nullptr;
    engine::SpriteRenderer* teamF = nullptr;
    std::string teamAvatar;
    std::int32_t regionLev = 0;
    std::int32_t regionId = 0;

    /// Names and places the marker of a region of that level at its marker point.
    void InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point);
    /// Shows the holder's flag of a team avatar code ("" for none: no flag).
    void InitRegionInfo(const std::string& avatar);
};

} // namespace Zarn
