#pragma once

#include <cstdint>

namespace engine {
class Transform;
}

namespace Zarn {

class UnitManager;

/// What the missile warning reads of a flying missile: where it is and where it heads (its
/// transform), whom it chases (null when untargeted), who fired it and its fire id. The battle's
/// missile class implements it, registering with `MissileRadar` when it is set up and leaving when
/// it is destroyed.
class IMissileTraceSource {
public:
    virtual ~IMissileTraceSource() = default;
    virtual engine::Transform& TraceTransform() = 0;
    virtual UnitManager* TargetUnitManager() const = 0;
    virtual UnitManager* Attacker() const = 0;
    virtual std::uint8_t AttackerHashCode() const = 0;
    virtual std::int16_t FireId() const = 0;
};

} // namespace Zarn
