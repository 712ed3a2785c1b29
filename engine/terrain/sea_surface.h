#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace engine {

class Material;
class TerrainData;

/// The sea: a plane at sea level that follows the viewer across the water, so it reaches the
/// horizon wherever the battle goes. Its colour comes from the depth of the terrain below it.
class SeaSurface : public Component {
public:
    /// Half the plane's width; the camera sees no farther.
    static constexpr float kHalfSize = 46000.0f;
    /// The plane moves in steps of this many units, so its grid does not crawl.
    static constexpr float kSnap = 2000.0f;

    /// Adds the sea's renderer to this object for that terrain.
    void Build(const TerrainData& terrain);

protected:
    void OnLateFrame() override;

private:
    std::shared_ptr<Material> _material;
    float _seaLevel = 0.0f;
};

} // namespace engine
