#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/world/map/map_building.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

class MapBuildingPosMgr;

/// Puts one building view on the campaign map for every record of the map profile, from the
/// template its type and state call for, at its position's marker. A view is kept while its
/// template stays the same and only handed the new record; the view of a position that has left
/// the list is destroyed.
class ViewMapBuildingMgr : public ComponentSingleton<ViewMapBuildingMgr> {
public:
    static constexpr const char* BUILDING_POS_DrGhost = "v3";
    static constexpr const char* BUILDING_POS_ColSato = "v4";
    static constexpr const char* BUILDING_POS_LtGenVictor = "v5";
    static constexpr const char* BUILDING_POS_CommonPayActivity = "v6";
    static constexpr const char* BUILDING_POS_LimitedTimeActivity = "v7";

    struct BuildingObjRecord {
        engine::Ref<engine::GameObject> Obj;
        std::string Template;
    };

    /// False until the first layout, true after each, false again once the manager is gone.
    static inline bool LoadMapRecord = false;

    engine::Ref<MapBuildingPosMgr> posMgr;

    static std::string GetBuildingTemplate(const MapBuilding& record);
    void RefreshBuildings();
    engine::GameObject* FindOrCreateItem(const MapBuilding& record);
    const std::map<std::string, BuildingObjRecord>& Buildings() const { return buildingDic; }

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    BuildingObjRecord CreateItemObj(const MapBuilding& record);
    void OnLoadMapRecord();
    MapBuildingPosMgr* PosMgr() const;

    std::map<std::string, BuildingObjRecord> buildingDic;
};

} // namespace Zarn
