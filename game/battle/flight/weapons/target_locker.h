#pragma once

#include "engine/scene/ref.h"

#include <vector>

namespace Zarn {

class MissileTarget;
class TargetLockerManager;
class UnitManager;

/// The player's lock on the one target its actor has chosen: each frame it checks that target,
/// keeps it locking while it stays lockable and moves it to the locked list once its lock timer
/// ran out; any failed check, or another target, unlocks. A target is in at most one list.
class TargetLocker {
public:
    TargetLocker(TargetLockerManager& lockerManager, float lockTime);

    void SetPara(TargetLockerManager& lockerManager, float lockTime);
    void SearchTargets(UnitManager* globalTarget);
    void AllUnlock();
    void NotifyDestroy(MissileTarget& missileTarget) { SetUnlock(missileTarget); }
    /// The locked targets, in the order they were locked: the live list.
    const std::vector<engine::Ref<MissileTarget>>& GetTargets() const { return _lockedTargetLists; }
    const std::vector<engine::Ref<MissileTarget>>& GetLockingTargets() const { return _lockingTargetLists; }
    float LockTime() const { return _lockTime; }

    void SetLocked(MissileTarget& tgt);
    void SetLocking(MissileTarget& tgt, float distacne);
    void SetUnlock(MissileTarget& tgt);

private:
    TargetLockerManager* _lockerManager;
    float _lockTime = 1.0f;
    std::vector<engine::Ref<MissileTarget>> _lockedTargetLists;
    std::vector<engine::Ref<MissileTarget>> _lockingTargetLists;
};

} // namespace Zarn
