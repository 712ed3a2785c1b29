#pragma once

#include <cstdint>

namespace Zarn {

/// The actor numbers of computer-driven players, counted up from 101; 1 is the offline player.
class UnitActorNrMgr {
public:
    static constexpr std::int32_t OfflineLocalPlayerActorNr = 1;
    static constexpr std::int32_t NullActorNr = -1;
    static constexpr std::int32_t MinActorNr = 100;

    static std::int32_t GetActorNr() { return ++_lastUsedActorNr; }
    static bool IsVirtual(std::int32_t actorNr) { return actorNr > MinActorNr; }
    static void Reset() { _lastUsedActorNr = MinActorNr; }

private:
    static inline std::int32_t _lastUsedActorNr = MinActorNr;
};

} // namespace Zarn
