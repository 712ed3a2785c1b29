#pragma once

namespace Zarn {

struct CannonFireData;
struct MissileFireData;

/// A plane that replays the cannon bursts another client reports for it.
class ICannonMirrorAction {
public:
    virtual ~ICannonMirrorAction() = default;
    virtual void CannonFire(const CannonFireData& data) = 0;
};

/// A plane that replays the missile launches another client reports for it.
class IMissileMirrorAction {
public:
    virtual ~IMissileMirrorAction() = default;
    virtual void MissileFire(const MissileFireData& data) = 0;
};

/// The object that a missile keeps beside its local-trace object; it carries nothing.
class MirrorTrace {};

} // namespace Zarn
