#pragma once

#include <cstdint>

namespace Zarn {

/// One shot as the firing unit reports it: who fired which weapon when, and the unit's running
/// fire number (one per cannon burst, counted at the press, or per missile launch).
struct FireData {
    virtual ~FireData() = default;

    std::uint8_t HashCode = 0;
    std::uint8_t WeaponId = 0;
    /// The sender's real time since start-up, in seconds.
    float ClientTime = 0.0f;
    std::int16_t FireId = 0;
};

/// A cannon burst's press or release.
struct CannonFireData : FireData {
    /// 1 while the trigger is held, 0 at the release.
    std::uint8_t IsCannonPressed = 0;
    /// Seconds of fire left before the cannon overheats.
    float CannonLeftTime = 0.0f;
    /// Rounds used since the press; 0 in the press itself.
    std::int16_t ConsumeCount = 0;
};

/// A missile launch.
struct MissileFireData : FireData {
    /// The locked target, 0 for none.
    std::uint8_t TargetHashCode = 0;
    /// 1 when fired from the left launcher.
    std::uint8_t IsLeft = 0;
};

} // namespace Zarn
