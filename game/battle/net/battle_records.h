#pragma once

#include "engine/math/vector.h"

#include <concepts>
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

/// What a serialize centre needs of the states it sends and buffers: whose state it is, how the
/// plane was flown, where it was, and the server time and sender's ping set on receipt.
template <typename T>
concept ISyncState = requires(T state) {
    { state.HashCode } -> std::convertible_to<std::uint8_t>;
    { state.Flag } -> std::convertible_to<std::uint8_t>;
    { state.Position } -> std::convertible_to<engine::Vector3>;
    { state.EulerAngles } -> std::convertible_to<engine::Vector3>;
    state.Time = 0.0;
    state.Ping = std::int16_t{0};
};

static_assert(ISyncState<SyncState>);

/// The envelope of the states sent at once, stamped with the server's time and the sender's ping.
template <ISyncState TState>
struct TransformSyncData {
    std::int32_t ServerTimestamp = 0;
    std::int16_t Ping = 0;
    std::vector<TState> States;

    std::uint8_t StatesLength() const { return static_cast<std::uint8_t>(States.size()); }
};

} // namespace Zarn
