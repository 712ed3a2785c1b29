#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/weapons/target_locker.h"
#include "game/battle/units/unit_manager.h"

#include <memory>
#include <vector>

namespace Zarn {

class MissileTarget;
class PlayerPlaneAction;
class UnitManager;
struct MissileProperty;

/// The target locker on the player's plane: each frame, while it is on, it runs the locker on
/// the global missile target that the player's actor chose. A target is lockable while it is
/// alive, nearer than the missile's lock range less the target's jamming, inside the battle
/// camera's field-of-view angle of the nose, ahead of the plane and not behind terrain.
class TargetLockerManager : public engine::Component {
public:
    TargetLockerManager() = default;
    /// A copy starts without a locker: its first set-up makes one.
    TargetLockerManager(const TargetLockerManager& other);
    ~TargetLockerManager() override;

    engine::Ref<Zarn::UnitManager> UnitManager;

    void SetPara(PlayerPlaneAction& playerPlaneAction, const MissileProperty& airMissileProperty);
    void OnEnableLocker(bool val);
    bool IsLockerEnabled() const { return _enableLocker; }
    /// The locked targets: the player's next missile flies at the first. Empty before set-up.
    const std::vector<engine::Ref<MissileTarget>>& GetTargets() const;
    /// The first locked target's unit, or null: what a missile fired now would chase.
    Zarn::UnitManager* FirstLockedUnit() const;
    TargetLocker* Locker() const { return _targetLocker.get(); }
    float LockDistance() const { return _lockDistance; }

    bool Canlock(const MissileTarget* tgt) const;
    /// Model to model; the largest float for no unit.
    float GetDistance(const Zarn::UnitManager* unit) const;
    void OnMissileTargetManagerDestroy(MissileTarget* missileTarget);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnFrame() override;

private:
    std::unique_ptr<TargetLocker> _targetLocker;
    bool _enableLocker = true;
    float _lockDistance = 0.0f;
    engine::Ref<PlayerPlaneAction> _playerPlaneAction;

    const engine::Transform& OwnModel() const;
};

} // namespace Zarn
