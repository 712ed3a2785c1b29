/*
 * Takes the one chosen target through unlocked, locking and locked. Each call of SearchTargets
 * first releases what no longer qualifies, then reads the target's own lock state: an unlocked one
 * starts locking, a locking one is left to run, and one that reports itself locked moves to the
 * locked list. The lock state lives in the target and the lists live here, so a release has to
 * touch both.
 */
#include "game/battle/flight/weapons/target_locker.h"
#include "engine/scene/game_object.h"

#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

#include <algorithm>

namespace Zarn {

namespace {

using List = std::vector<engine::Ref<MissileTarget>>;

bool Contains(const List& list, const MissileTarget& tgt) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &tgt; });
}
void Remove(List& list, const MissileTarget& tgt) {
    std::erase_if(list, [&](const auto& entry) { return entry.Get() == &tgt; });
}
void Add(List& list, MissileTarget& tgt) {
    if (!Contains(list, tgt))
        list.emplace_back(tgt);
}

bool IsAlive(const UnitManager* unit) {
    return unit != nullptr && unit->Action && unit->Action->IsAlive();
}

} // namespace

TargetLocker::TargetLocker(TargetLockerManager& lockerManager, float lockTime) {
    SetPara(lockerManager, lockTime);
    AllUnlock();
}

// The new time counts from the next SetLocking; targets already in the lists stay there.
void TargetLocker::SetPara(TargetLockerManager& lockerManager, float lockTime) {
    _lockerManager = &lockerManager;
    _lockTime = lockTime;
}

void TargetLocker::SearchTargets(UnitManager* globalTarget) {
    if (!IsAlive(globalTarget)) {
        AllUnlock();
        return;
    }
    const UnitHierarchyKeeper* keeper = globalTarget->Keeper.Get();
    auto* tgt = keeper != nullptr ? dynamic_cast<MissileTarget*>(keeper->MissileTarget.Get()) : nullptr;
    if (tgt == nullptr)
        tgt = globalTarget->GetGameObject().GetComponent<MissileTarget>();
    // A unit without a MissileTarget leaves the current locks as they are, while a dead or
    // unlockable one clears them.
    if (tgt == nullptr)
        return;
    // Canlock refuses a target without a unit, so the link is filled in first.
    if (!tgt->UnitManager)
        tgt->UnitManager = globalTarget;
    if (!_lockerManager->Canlock(tgt)) {
        AllUnlock();
        return;
    }
    // At most one stale entry of each list goes per frame.
    for (List* list : {&_lockedTargetLists, &_lockingTargetLists}) {
        for (const engine::Ref<MissileTarget>& entry : *list) {
            // An entry of the same unit stays, even when it is another MissileTarget. SetUnlock
            // erases from the list being walked, so the loop has to stop right after it.
            if (entry && entry.Get() != tgt && entry->UnitManager.Get() != globalTarget) {
                SetUnlock(*entry);
                break;
            }
        }
    }
    if (Contains(_lockedTargetLists, *tgt))
        return;
    switch (tgt->GetLockState()) {
    case LockState::Locked:
        SetLocked(*tgt);
        break;
    case LockState::Unlocked:
        SetLocking(*tgt, _lockerManager->GetDistance(globalTarget));
        break;
    case LockState::Locking:
        break;
    }
}

void TargetLocker::SetLocking(MissileTarget& tgt, float distacne) {
    // Jamming stretches the time: a lock time of 2 with InterferMLockSpd 0.5 gives 2 * 1.5 = 3.
    tgt.BeLocking(distacne, _lockTime * (tgt.InterferMLockSpd + 1.0f));
    Add(_lockingTargetLists, tgt);
    Remove(_lockedTargetLists, tgt);
}

void TargetLocker::SetLocked(MissileTarget& tgt) {
    Remove(_lockingTargetLists, tgt);
    Add(_lockedTargetLists, tgt);
}

void TargetLocker::SetUnlock(MissileTarget& tgt) {
    tgt.UnLocked();
    Remove(_lockingTargetLists, tgt);
    Remove(_lockedTargetLists, tgt);
}

void TargetLocker::AllUnlock() {
    for (List* list : {&_lockedTargetLists, &_lockingTargetLists}) {
        // Walking a copy keeps the iteration valid should UnLocked lead back into this locker and
        // change the list.
        const List copy = *list;
        for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
            if (MissileTarget* tgt = it->Get())
                tgt->UnLocked();
        }
    }
    _lockedTargetLists.clear();
    _lockingTargetLists.clear();
}

} // namespace Zarn
