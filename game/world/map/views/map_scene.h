#pragma once

namespace engine {
class Transform;
}

namespace Zarn {

/// Lays the campaign map's canvas ("MapUI": terrain, position markers, building views,
/// clouds, camera and animations) beneath the base pages of the hangar's page root, switched off
/// until the map page comes in.
class MapScene {
public:
    static void Build(engine::Transform* uiParent);
};

} // namespace Zarn
