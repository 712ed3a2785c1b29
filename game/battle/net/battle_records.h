#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace Zarn {

/// Names one missile by its launcher and fire number, to make it lose its target.
struct UnTrackData {
    std::uint8_t AttackerHashCode = 0;
    std::int16_t FireId = 0;
};

/// Two times in milliseconds; which ones depends on the event.
struct TimeData {
    std::int32_t Time1 = 0;
    std::int32_t Time2 = 0;
};

/// What a plane state says of how it was flown.
enum class SyncStateFlag : std::uint8_t {
    None = 0,
    /// A person used the sending device within the last second.
    HunamInput = 1,
    SpeedUp = 2,
    Aerobatics = 4,
};

/// One plane's state as its owner sends it several times a second.
struct SyncState {
    std::uint8_t HashCode = 0;
    std::uint8_t DieCount = 0;
    /// Flag bits of the state.
    std::uint8_t Flag = 0;
    engine::Vector3 Position;
    engine::Vector3 EulerAngles;
    engine::Vector3 Forward;
    std::int32_t CurSpeed = 0;
    float CurEnergy = 0.0f;
    /// Set by the receiver; not sent.
    double Time = 0.0;
    std::int32_t Ping = 0;
};

/// The envelope of the states sent at once, stamped with the server's time and the sender's ping.
struct TransformSyncData {
    std::int32_t ServerTimestamp = 0;
    std::int16_t Ping = 0;
    std::vector<SyncState> States;

    std::uint8_t StatesLength() const { return static_cast<std::uint8_t>(States.size()); }
};

} // namespace Zarn
