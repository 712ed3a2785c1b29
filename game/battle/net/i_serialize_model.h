#pragma once

#include "game/battle/net/battle_records.h"

#include <cstdint>

namespace Zarn {

/// A plane as the serialize centre sees it: the state it sends when this client drives it, and
/// the moves it makes toward received states when it is driven elsewhere.
template <ISyncState TState>
class ISerializeModel {
public:
    virtual ~ISerializeModel() = default;

    virtual std::uint8_t HashCode() const = 0;
    /// The state to send; the same object every time, refilled.
    virtual const TState& GetSyncState() = 0;
    /// Driven by another client.
    virtual bool IsMirror() const = 0;
    virtual bool IsAlive() const = 0;
    /// The model's scene object exists.
    virtual bool SyncReady() const = 0;
    /// Moves toward the states around the render time; `t` may fall outside 0 to 1.
    virtual void Interpolation(const TState& lhs, const TState& rhs, float t) = 0;
    /// Eases toward the newest state once the render time has passed it.
    virtual void Extrapolation(const TState& last) = 0;
};

} // namespace Zarn
