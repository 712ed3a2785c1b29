// The weapon side of the player's plane: the cannon's heat budget and bursts, the two missile
// pylons, and the fallback to the free weapons when bought ammunition runs out.
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/core/base/messenger.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr const char* kFreeCannon = "C1";
constexpr const char* kFreeMissile = "M1";

float RealNow() {
    return static_cast<float>(engine::Time::RealTimeSinceStartup());
}
float GameNow() {
    return static_cast<float>(engine::Time::GameTime());
}

} // namespace

void PlayerPlaneAction::CannonPress(bool isPressed) {
    if (!IsAlive())
        return;
    if (!isPressed) {
        if (_isCannonButtonHoldOn)
            SendCancelFireCannonMsg();
        _isCannonButtonHoldOn = false;
        return;
    }
    if (_cannonLeftTime <= 0.0f)
        return;
    _lastCannonAmount = CannonProperty.Count;
    _isCannonButtonHoldOn = true;
    ++LastCannonFireId;
    _cannonFireData.WeaponId = CannonProperty.WeaponId;
    _cannonFireData.IsCannonPressed = 1;
    _cannonFireData.ClientTime = RealNow();
    _cannonFireData.CannonLeftTime = _cannonLeftTime;
    _cannonFireData.FireId = LastCannonFireId;
    _cannonFireData.ConsumeCount = 0;
    // PENDING(battle/net): send the record through the message bridge (CannonFire)
}

void PlayerPlaneAction::SendCancelFireCannonMsg() {
    if (LastFinishCannonFireId >= LastCannonFireId)
        return;
    const std::int32_t spent = std::max(_lastCannonAmount - CannonProperty.Count, 0);
    _cannonFireData.WeaponId = CannonProperty.WeaponId;
    _cannonFireData.IsCannonPressed = 0;
    _cannonFireData.ClientTime = RealNow();
    _cannonFireData.CannonLeftTime = _cannonLeftTime;
    _cannonFireData.FireId = LastCannonFireId;
    _cannonFireData.ConsumeCount = static_cast<std::int16_t>(std::min<std::int32_t>(spent, INT16_MAX));
    // PENDING(battle/net): send the record through the message bridge (CannonFire)
    LastFinishCannonFireId = LastCannonFireId;
    totalCannonConsumeCount += _lastCannonAmount - CannonProperty.Count;
}

bool PlayerPlaneAction::IsCannonFiring() const {
    return _isCannonButtonHoldOn && _cannonLeftTime > 0.0f;
}

float PlayerPlaneAction::GetCannonProgress() const {
    const float hot = CannonProperty.HotTime;
    return hot > 0.0f ? std::clamp((hot - _cannonLeftTime) / hot, 0.0f, 1.0f) : 0.0f;
}

void PlayerPlaneAction::StepCannon() {
    if (_isCannonButtonHoldOn && _cannonLeftTime > 0.0f) {
        _cannonLeftTime -= engine::Time::DeltaTime();
        if (GameNow() - _lastCannonLanchTime > CannonProperty.SparkInterval)
            FireOneShot();
    } else if (_isCannonButtonHoldOn) {
        if (!_isCannonColing) {
            SendCancelFireCannonMsg();
            StartCooling();
        }
    } else if (_cannonLeftTime <= 0.0f && !_isCannonColing) {
        StartCooling();
    }
    ShowMuzzleFlashes();
}

void PlayerPlaneAction::FireOneShot() {
    _lastCannonLanchTime = GameNow();
    const engine::Ref<engine::Transform>& gun = (!_gunTransform2 || _isCannonFireLeft) ? _gunTransform : _gunTransform2;
    if (_gunTransform2)
        _isCannonFireLeft = !_isCannonFireLeft;
    const engine::Transform& muzzle = gun ? *gun : GetTransform();
    CannonFire_Base(*this, CannonProperty, muzzle.GetPosition(), muzzle.GetRotation(), LastCannonFireId, true);

    --CannonProperty.Count;
    // PENDING(planes/weapons): the weapon profile counts one use of the cannon
    Messenger<std::string>::Broadcast("PlayerFireCannon", CannonProperty.WeaponName);
    // PENDING(battle/units): the battle event log counts one use of the weapon
    if (CannonProperty.Count < 1) {
        CannonPress(false);
        SwitchToFreeCannon();
        // PENDING(planes/weapons): make the free cannon the weapon profile's active cannon
    }
}

void PlayerPlaneAction::StartCooling() {
    _isCannonColing = true;
    Invoke("CannonColingCompleted", CannonProperty.ColdTime, [this] { CannonColingCompleted(); });
}

void PlayerPlaneAction::CannonColingCompleted() {
    _isCannonColing = false;
    _cannonLeftTime = CannonProperty.HotTime;
    if (_isCannonButtonHoldOn)
        CannonPress(true);
}

void PlayerPlaneAction::RecoverCannonHeat() {
    if (IsCannonFiring() || _cannonLeftTime <= 0.0f)
        return;
    _cannonLeftTime = std::min(_cannonLeftTime + engine::Time::DeltaTime(), CannonProperty.HotTime);
}

void PlayerPlaneAction::ShowMuzzleFlashes() {
    const bool firing = IsCannonFiring();
    for (const auto* flash : {&_gunFire, &_gunFire2}) {
        if (*flash && (*flash)->IsActiveSelf() != firing)
            (*flash)->SetActive(firing);
    }
}

void PlayerPlaneAction::UpdateCannonProperty(const Zarn::CannonProperty& record) {
    Zarn::CannonProperty next = record;
    if (_isCannonButtonHoldOn) {
        // The burst so far was fired from the old record: the new one loses what it spent.
        next.Count = std::max(CannonProperty.Count + record.Count - _lastCannonAmount, 0);
        CannonPress(false);
        CannonPress(true);
    }
    CannonProperty = next;
    _lastCannonAmount = CannonProperty.Count;
}

void PlayerPlaneAction::SwitchToFreeCannon() {
    CannonProperty = _freeCannonProperty;
    Cannon = CannonProperty.WeaponName.empty() ? kFreeCannon : CannonProperty.WeaponName;
    // PENDING(battle/flight): the keeper fits the free cannon's muzzle flash
}

bool PlayerPlaneAction::LeftMissileReloaded() const {
    return RealNow() - _leftMissileFireTime > MissileProperty.ReloadTime;
}

bool PlayerPlaneAction::RightMissileReloaded() const {
    return RealNow() - _rightMissileFireTime > MissileProperty.ReloadTime;
}

bool PlayerPlaneAction::IsMissileReady() const {
    return LeftMissileReloaded() || RightMissileReloaded();
}

void PlayerPlaneAction::MissileFire() {
    if (!IsAlive() || !IsMissileReady())
        return;
    FireMissile(LeftMissileReloaded());
}

void PlayerPlaneAction::FireMissile(bool fromLeft) {
    ++LastMissileFireId;
    _missileFireData.WeaponId = MissileProperty.WeaponId;
    _missileFireData.ClientTime = RealNow();
    _missileFireData.FireId = LastMissileFireId;
    // PENDING(battle/flight/weapons): the first target the target locker has locked
    _missileFireData.TargetHashCode = 0;
    _missileFireData.IsLeft = fromLeft ? 1 : 0;
    // PENDING(battle/flight/weapons): MissileFire_Base starts a pooled missile at the mount with the
    // speed control's playerSpeed and the flight control's currentRotateSpeed
    (fromLeft ? _leftMissileFireTime : _rightMissileFireTime) = RealNow();
    // PENDING(battle/net): send the record through the message bridge (MissileFire)
    --MissileProperty.Count;
    // PENDING(planes/weapons): the weapon profile counts one use of the missile
    Messenger<std::string>::Broadcast("PlayerFireMissile", MissileProperty.WeaponName);
    if (MissileProperty.Count < 1) {
        SwitchToFreeMissile();
        // PENDING(planes/weapons): make the free missile the weapon profile's active missile
    }
}

void PlayerPlaneAction::ShowPylons() {
    if (_leftMissile && _leftMissile->IsActiveSelf() != LeftMissileReloaded())
        _leftMissile->SetActive(LeftMissileReloaded());
    if (_rightMissile && _rightMissile->IsActiveSelf() != RightMissileReloaded())
        _rightMissile->SetActive(RightMissileReloaded());
}

void PlayerPlaneAction::UpdateMissileProperty(const Zarn::MissileProperty& record) {
    MissileProperty = record;
    RefreshTargetLockerManagerPara();
}

void PlayerPlaneAction::RefreshTargetLockerManagerPara() {
    _missileLockDisSqr = MissileProperty.LockDistance * MissileProperty.LockDistance;
    // PENDING(battle/flight/weapons): hand this actor and the missile record to the target locker
}

void PlayerPlaneAction::SwitchToFreeMissile() {
    MissileProperty = _freeMissileProperty;
    Missile = MissileProperty.WeaponName.empty() ? kFreeMissile : MissileProperty.WeaponName;
    // PENDING(battle/flight): the keeper fits the free missile's models
    RefreshTargetLockerManagerPara();
}

void PlayerPlaneAction::ResetWeapons() {
    CancelInvoke("CannonColingCompleted");
    _isCannonColing = false;
    _isCannonButtonHoldOn = false;
    _cannonLeftTime = CannonProperty.HotTime;
    _leftMissileFireTime = _rightMissileFireTime = kUnfiredMissileTime;
}

} // namespace Zarn
