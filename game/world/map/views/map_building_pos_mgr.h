#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace Zarn {

/// Where each position id of the campaign map stands: the map scene carries one marker object per
/// id ("p1", "bx2", "v3" ...) under `markerRoot`, laid out once for the ids of "mapPosCfg".
class MapBuildingPosMgr : public ComponentSingleton<MapBuildingPosMgr> {
public:
    engine::Ref<engine::Transform> markerRoot;

    /// The marker's world position; false (and `position` untouched) without a marker.
    bool TryGetPos(std::string_view posId, engine::Vector3& position) const;
    /// The marker's place within the map, which the building layer shares; false without a marker.
    bool TryGetLocalPos(std::string_view posId, engine::Vector3& position) const;

protected:
    void Construct() override {}
    void Release() override {}
};

} // namespace Zarn
