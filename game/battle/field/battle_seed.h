#pragma once

#include <cstdint>
#include <optional>

namespace Zarn {

/// Where an offline battle's random choices begin. The seed is drawn from the shared random source
/// the moment the battle is asked for, and the shared source starts again from it when the mission
/// starts. However many frames the loading takes, and whatever the hangar and the loading page draw
/// from the source meanwhile, the same random state at the request gives the same battle.
class BattleSeed {
public:
    /// Draws the seed of the battle being asked for; a later draw replaces one not yet used.
    static void Draw();
    /// Restarts the shared source from the drawn seed, once; without one nothing changes.
    static void Apply();
    static bool Pending() { return _pending.has_value(); }

private:
    static inline std::optional<std::uint32_t> _pending;
};

} // namespace Zarn
