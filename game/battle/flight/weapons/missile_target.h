#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>

namespace Zarn {

class TargetRect;
class UnitManager;

enum class LockState : std::uint8_t { Unlocked = 0, Locking = 1, Locked = 2 };

/// What a locker aims at, on every lockable unit's object: the unit's jamming of a lock's range
/// and time, and the lock's state. A lock completes only when its timer runs out with the target
/// still lockable; any unlock cancels the timer. Tells the HUD's rectangle of the unit about
/// each change.
class MissileTarget : public engine::Component {
public:
    static constexpr const char* kMissileTargetManagerDestroy = "MissileTargetManagerDestroy";

    float InterferMLockRng = 0.0f;
    float InterferMLockSpd = 0.0f;
    engine::Ref<Zarn::UnitManager> UnitManager;

    LockState GetLockState() const { return _lockState; }
    void BeLocking(float distance, float time);
    void BeLockedByMis();
    void UnLocked();

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnDisabled() override;

private:
    /// The HUD's frame around this unit, when it has one.
    TargetRect* Rect() const;

    LockState _lockState = LockState::Unlocked;
};

} // namespace Zarn
