#include "game/world/map/views/map_building_pos_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

bool MapBuildingPosMgr::TryGetPos(std::string_view posId, engine::Vector3& position) const {
    const engine::Transform* root = markerRoot ? markerRoot.Get() : &GetTransform();
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        const engine::Transform& marker = root->GetChild(i);
        if (marker.GetGameObject().GetName() == posId) {
            position = marker.GetPosition();
            return true;
        }
    }
    return false;
}

} // namespace Zarn
