#pragma once

namespace Zarn {

/// The mark of every type that `ProfileMgr` may hold. It has no operations: a profile is whatever
/// part of the player's data its subsystem keeps, and the registry only needs to own it.
class IProfile {
public:
    virtual ~IProfile() = default;
};

} // namespace Zarn
