#include "game/world/map/views/view_map_building_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/map/views/activity/view_map_building_activity.h"
#include "game/world/map/views/map_building_pos_mgr.h"
#include "game/world/map/views/map_templates.h"
#include "game/world/map/views/view_map_building_common.h"
#include "game/world/map/views/view_map_building_resource.h"

#include <set>

namespace Zarn {

void ViewMapBuildingMgr::Construct() {
    Messenger<>::AddListener(MapBuildingProfile::kLoadMapRecord, {this, &ViewMapBuildingMgr::OnLoadMapRecord});
}

void ViewMapBuildingMgr::Release() {
    Messenger<>::RemoveListener(MapBuildingProfile::kLoadMapRecord, {this, &ViewMapBuildingMgr::OnLoadMapRecord});
    LoadMapRecord = false;
}

void ViewMapBuildingMgr::OnFirstFrame() {
    RefreshBuildings();
}

void ViewMapBuildingMgr::OnLoadMapRecord() {
    RefreshBuildings();
}

MapBuildingPosMgr* ViewMapBuildingMgr::PosMgr() const {
    if (posMgr)
        return posMgr.Get();
    return MapBuildingPosMgr::Exist() ? MapBuildingPosMgr::Inst() : nullptr;
}

std::string ViewMapBuildingMgr::GetBuildingTemplate(const MapBuilding& record) {
    switch (record.BuildingType) {
    case MapBuildingType::Normal:
        return "UIMapBuilding_Common";
    case MapBuildingType::Boss: {
        const auto* boss = dynamic_cast<const MapBuilding_Boss*>(&record);
        if (boss == nullptr || !boss->IsCaptured())
            return "UIMapBuilding_Boss";
        if (record.PosId == "bx1")
            return "UIMapBuilding_ResChip";
        if (record.PosId == "bx2")
            return "UIMapBuilding_ResPM";
        if (record.PosId == "bx3")
            return "UIMapBuilding_ResParts";
        return "UIMapBuilding_ResGold";
    }
    case MapBuildingType::DrGhost:
        return "UIMapBuilding_DrGhost";
    case MapBuildingType::ColSato:
        return "UIMapBuilding_ColSato";
    case MapBuildingType::LtGenVictor:
        return "UIMapBuilding_LtGenVictor";
    case MapBuildingType::CommonPayActivity:
        return "UIMapBuilding_CPA";
    case MapBuildingType::LimitedTimeActivity:
        return "UIMapBuilding_LTA";
    default:
        return {};
    }
}

ViewMapBuildingMgr::BuildingObjRecord ViewMapBuildingMgr::CreateItemObj(const MapBuilding& record) {
    BuildingObjRecord made;
    made.Template = GetBuildingTemplate(record);
    if (engine::GameObject* obj = MapTemplates::Instantiate(made.Template, &GetTransform()))
        made.Obj = obj;
    return made;
}

engine::GameObject* ViewMapBuildingMgr::FindOrCreateItem(const MapBuilding& record) {
    auto found = buildingDic.find(record.PosId);
    if (found != buildingDic.end()) {
        if (found->second.Template == GetBuildingTemplate(record) && found->second.Obj)
            return found->second.Obj.Get();
        if (found->second.Obj)
            engine::Object::Destroy(found->second.Obj.Get());
        buildingDic.erase(found);
    }
    engine::Vector3 position;
    MapBuildingPosMgr* positions = PosMgr();
    // The markers' layer and the buildings' layer move as one, so the marker's place is the view's.
    if (positions == nullptr || !positions->TryGetLocalPos(record.PosId, position)) {
        engine::Log::Warning(record.PosId + " 位置不存在");
        return nullptr;
    }
    BuildingObjRecord made = CreateItemObj(record);
    if (!made.Obj)
        return nullptr;
    engine::GameObject* obj = made.Obj.Get();
    obj->SetName(record.PosId);
    obj->GetTransform().SetParent(&GetTransform(), false);
    if (auto* rect = obj->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({position.x, position.y});
    else
        obj->GetTransform().SetLocalPosition(position);
    obj->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    buildingDic[record.PosId] = std::move(made);
    return obj;
}

void ViewMapBuildingMgr::RefreshBuildings() {
    auto profile = ProfileMgr::Get<MapBuildingProfile>();
    std::set<std::string> listed;
    if (profile) {
        for (const MapBuildingPtr& record : profile->BuildingList()) {
            listed.insert(record->PosId);
            engine::GameObject* obj = FindOrCreateItem(*record);
            if (obj == nullptr) {
                engine::Log::Warning("数据错误." + record->ToString());
                continue;
            }
            if (auto boss = std::dynamic_pointer_cast<MapBuilding_Boss>(record); boss && boss->IsCaptured()) {
                if (auto* view = obj->GetComponent<ViewMapBuilding_Resource>())
                    view->SetBuildingData(boss);
            } else if (auto common = std::dynamic_pointer_cast<MapBuilding_Common>(record)) {
                if (auto* view = obj->GetComponent<ViewMapBuilding_Common>())
                    view->SetBuildingData(common);
            }
            if (auto* view = obj->GetComponent<ViewMapBuilding_Activity>())
                view->SetBuildingData(record);
        }
    }
    // A position that left the list must not keep a view the player can still attack.
    for (auto it = buildingDic.begin(); it != buildingDic.end();) {
        if (listed.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second.Obj)
            engine::Object::Destroy(it->second.Obj.Get());
        it = buildingDic.erase(it);
    }
    LoadMapRecord = true;
}

} // namespace Zarn
