#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/net/fire_data.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zarn {

namespace PlaneChar {
class PlaneCharManager;
}

class ExecuteOrder;
class PlayerControl5;
class PlayerPlaneHierarchyKeeper;
class SpeedControl;
class TargetLockerManager;

/// The plane the local player flies. Besides what every plane has, it owns the energy that boosts
/// and special moves spend and that refills in level flight, regenerates hit points offline,
/// softens incoming hits by its resistances, and handles the weapons: the cannon as a heat budget
/// that overheats and cools, two missile pylons that reload on their own, and the reports of each
/// burst and launch. A battle has at most one.
class PlayerPlaneAction : public PlaneActionBase {
public:
    static constexpr float kUnfiredMissileTime = -1000.0f;
    /// The point ahead of the plane, in its own space, that both guns are aimed at: the HUD's
    /// reticle is drawn there, so shells go where the player sees the reticle.
    static constexpr engine::Vector3 kCannonAimPoint{0.0f, 25.0f, 1000.0f};

    PlayerPlaneAction();

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    void UpdateUnitAction(const engine::ByteDict& parameters) override;
    /// Re-reads the plane's attributes after something changed them in place.
    void UpdateUnitAction();
    void ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource damageSource) override;
    float GetEnergyProgress() const override;
    float GetSpeed() const override;
    bool IsSpeedUp() const override;
    void Revive() override;
    void Die() override;
    void UpdateMissileProperty(const Zarn::MissileProperty& record) override;
    void UpdateCannonProperty(const Zarn::CannonProperty& record) override;

    float ModifyDamage(float originDamage, DamageSource damageSource) const;
    /// Pays for a special move when the energy is strictly above its cost.
    bool CanDoSpecialMove(float needEnergy);
    bool IsEnoughEnergyForSpecialMove(float needEnergy) const;
    void RenewEnergy();
    bool IsAerobatic() const;
    bool IsAutoPiloting() const;
    ExecuteOrder* ExeOrder() const;
    Zarn::TargetLockerManager* TargetLockerManager() const;
    PlayerPlaneHierarchyKeeper* PlaneKeeper() const;
    /// True while an enemy missile flies locked on this plane.
    bool LockedByOtherMissile() const;

    // The weapons.
    void CannonPress(bool isPressed);
    bool IsCannonFiring() const;
    float GetCannonProgress() const;
    void CannonColingCompleted();
    void MissileFire();
    bool IsMissileReady() const;
    bool LeftMissileReloaded() const;
    bool RightMissileReloaded() const;
    void RefreshTargetLockerManagerPara();
    void SwitchToFreeCannon();
    void SwitchToFreeMissile();
    /// Keeps the chosen target while it stays in range and in view, else takes the nearest
    /// enemy in view within the missile's lock range; the target locker locks it.
    void ChangeGlobalTargetLikeLocker();
    bool IsCannonCooling() const { return _isCannonColing; }
    float CannonLeftTime() const { return _cannonLeftTime; }

    void SetFreeCannonProperty(const Zarn::CannonProperty& record) { _freeCannonProperty = record; }
    void SetFreeMissileProperty(const Zarn::MissileProperty& record) { _freeMissileProperty = record; }
    const CannonFireData& LastCannonFireData() const { return _cannonFireData; }
    const MissileFireData& LastMissileFireData() const { return _missileFireData; }

    /// The one unit the target locker works on; null when none is in range and view.
    engine::Ref<UnitManager> MissileGlobalTarget;
    float NowEnergy = 0.0f;
    std::int32_t totalCannonConsumeCount = 0;
    std::int32_t LastFinishCannonFireId = 0;
    std::int32_t EnemyCntDis600 = 0;
    std::int32_t EnemyCntDis60021600 = 0;
    std::int32_t EnemyCntDis100021600 = 0;
    std::int32_t EnemyCntDisIn1600 = 0;
    std::int32_t EnemyCntDis022000 = 0;
    bool CurDamagedByGroundOrSea = false;
    /// The plane characters of an offline battle; none online, where the server runs them.
    std::shared_ptr<PlaneChar::PlaneCharManager> PlaneCharMgr;

    /// The characters' update, when the plane has them; the properties are rebuilt on a change.
    void UpdatePlaneChars();
    /// Counts the enemy planes in the rings that the character conditions ask about.
    void CountEnemiesAround();

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<ExecuteOrder> executeOrder;
    engine::Ref<SpeedControl> speedControl;
    engine::Ref<PlayerPlaneHierarchyKeeper> _keeper;
    engine::Ref<Zarn::TargetLockerManager> _targetLockerManager;
    engine::Ref<engine::Transform> _gunTransform;
    engine::Ref<engine::Transform> _gunTransform2;
    engine::Ref<engine::GameObject> _gunFire;
    engine::Ref<engine::GameObject> _gunFire2;
    engine::Ref<engine::Transform> _leftMount;
    engine::Ref<engine::Transform> _rightMount;
    engine::Ref<engine::GameObject> _leftMissile;
    engine::Ref<engine::GameObject> _rightMissile;
    Zarn::CannonProperty _freeCannonProperty;
    Zarn::MissileProperty _freeMissileProperty;
    CannonFireData _cannonFireData;
    MissileFireData _missileFireData;
    bool _isCannonFireLeft = true;
    float _lastCannonLanchTime = 0.0f;
    std::int32_t _lastCannonAmount = 0;
    bool _isCannonColing = false;
    float _cannonLeftTime = 0.0f;
    bool _isCannonButtonHoldOn = false;
    float _leftMissileFireTime = kUnfiredMissileTime;
    float _rightMissileFireTime = kUnfiredMissileTime;
    float _missileLockDisSqr = 0.0f;

    void RefillEnergy();
    void OnGameStart();
    void RegenerateHp();
    void StepCannon();
    void RecoverCannonHeat();
    void FireOneShot();
    void SendCancelFireCannonMsg();
    void StartCooling();
    void ShowMuzzleFlashes();
    void ShowPylons();
    void ResetWeapons();
    void FireMissile(UnitManager* target, bool fromLeft);
    bool IsTargetInView(const UnitManager& unit, float& sqrDistance) const;
};

} // namespace Zarn
