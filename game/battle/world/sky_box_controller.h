#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>

namespace Zarn {

/// Keeps the sky dome over the camera at the height the terrain asks for: it follows the camera
/// across the map, and above 1500 units it climbs with three tenths of the camera's extra height,
/// so the horizon does not sink as the plane climbs. A mirrored second sky ("Skybox2"), where the
/// scene has one, is kept as far below the water as the sky is above it.
class SkyBoxController : public ComponentSingleton<SkyBoxController> {
public:
    /// Above this camera height the sky starts to climb with the camera.
    static constexpr float kClimbFrom = 1500.0f;
    static constexpr float kClimbShare = 0.3f;

    engine::Vector3 position;
    engine::Ref<engine::Transform> skybox2;
    std::int32_t offset = 0;

    /// Reads the sky's height for the active scene's terrain from the app configuration.
    void RefreshSkyOffsetValue();
    /// Moves the sky to the current camera; does nothing without a camera.
    void Refresh();
    /// Where the sky goes for a camera at that position.
    static engine::Vector3 SkyPosition(const engine::Vector3& camera, float offset);

protected:
    void Construct() override;
    void Release() override {}
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

} // namespace Zarn
