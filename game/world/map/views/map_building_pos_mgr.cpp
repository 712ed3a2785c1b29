/*
 * Finds a map position by comparing its id with the names of marker objects, and gives its place
 * in the world or within the map. Both lookups search this component's own transform when no
 * marker root is set, and both write the result only on success.
 */
#include "game/world/map/views/map_building_pos_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Zarn {

namespace {

// Compares direct children only, by exact name; of two markers with the same name the first in
// child order wins.
const engine::Transform* FindMarker(const engine::Transform& root, std::string_view posId) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::Transform& marker = root.GetChild(i);
        if (marker.GetGameObject().GetName() == posId)
            return &marker;
    }
    return nullptr;
}

} // namespace

bool MapBuildingPosMgr::TryGetPos(std::string_view posId, engine::Vector3& position) const {
    const engine::Transform* marker = FindMarker(markerRoot ? *markerRoot.Get() : GetTransform(), posId);
    if (marker == nullptr)
        return false;
    position = marker->GetPosition();
    return true;
}

bool MapBuildingPosMgr::TryGetLocalPos(std::string_view posId, engine::Vector3& position) const {
    const engine::Transform* marker = FindMarker(markerRoot ? *markerRoot.Get() : GetTransform(), posId);
    if (marker == nullptr)
        return false;
    // A marker on the canvas is placed by its anchored position, which holds before any layout.
    if (const auto* rect = marker->GetGameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector2 anchored = rect->GetAnchoredPosition();
        // Depth is fixed at 0 here, while a marker without a RectTransform keeps its own z.
        position = {anchored.x, anchored.y, 0.0f};
    } else {
        position = marker->GetLocalPosition();
    }
    return true;
}

} // namespace Zarn
