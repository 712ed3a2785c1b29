/*
 * Turns building types and building records into readable text. The two ToString methods build on
 * MapBuildingTypeName, and IsDefinedMapBuildingType uses the same switch as its test, so a new
 * enumerator needs a case there to count as defined.
 */
#include "game/world/map/map_building.h"

#include <fmt/format.h>

namespace Zarn {

std::string MapBuildingTypeName(MapBuildingType type) {
    switch (type) {
    case MapBuildingType::Empty:
        return "Empty";
    case MapBuildingType::Normal:
        return "Normal";
    case MapBuildingType::Boss:
        return "Boss";
    case MapBuildingType::DrGhost:
        return "DrGhost";
    case MapBuildingType::ColSato:
        return "ColSato";
    case MapBuildingType::LtGenVictor:
        return "LtGenVictor";
    case MapBuildingType::CommonPayActivity:
        return "CommonPayActivity";
    case MapBuildingType::LimitedTimeActivity:
        return "LimitedTimeActivity";
    }
    return {};
}

// Casting any number is allowed because the enum has a fixed underlying type. 53 gives "DrGhost"
// and is defined; 1 matches no case, gives an empty name and is not; 0 counts as defined through
// "Empty".
bool IsDefinedMapBuildingType(std::int32_t value) {
    return !MapBuildingTypeName(static_cast<MapBuildingType>(value)).empty();
}

std::string MapBuilding::ToString() const {
    return fmt::format("[MapBuilding: buildingType={0}, posId={1}]", MapBuildingTypeName(BuildingType), PosId);
}

std::string MapBuilding_Common::ToString() const {
    return MapBuilding::ToString() +
           fmt::format("[MapBuilding_Normal: gameMode={0}, matchLevel={1}]", GameMode, MatchLevel);
}

} // namespace Zarn
