#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace Zarn {

/// A flame on an engine nozzle that follows the player's throttle. The plane appearance code
/// colours it by the plane's nature; the flight speed control's "InUpSpeed", "InDownSpeed" and
/// "InAdjustSpeed" move it between its three states, the first message of a run only.
class IEngineFlame : public engine::Component {
public:
    /// `None` means no state was applied yet, so the next one always takes effect.
    enum class SpeedStatus : std::int32_t { Normal = 0, SpeedUp = 1, SpeedDown = 2, None = 3 };

    /// The tint, with the alpha while slowing down (x) and while speeding up (y).
    virtual void ResetColor(engine::Color col, engine::Vector2 minAndMaxAlpha) = 0;
    /// Puts the flame into a state at once.
    virtual void SetEmitterLocalVelocity(SpeedStatus newStatus) = 0;
    virtual void SetPlaneOwner(bool isCurrenPlayerPlane) = 0;
};

} // namespace Zarn
