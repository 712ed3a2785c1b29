// The weapon side of the player's plane: the cannon's heat budget and bursts, the two missile
// pylons, and the fallback to the free weapons when bought ammunition runs out.
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_type.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tip_msg_mgr.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr const char* kFreeCannon = "C1";
constexpr const char* kFreeMissile = "M1";

/// Says in the battle's message stack that a special weapon has run dry and the free one is back.
void TellSpent(const char* key) {
    engine::ValueDict options;
    options.Set("sustain", 2.0f);
    options.Set("fadeout", 1.0f);
    if (ZarnGUI::TipMsgMgr::Exist())
        ZarnGUI::TipMsgMgr::PopTxtMsg(LanguageManager::GetValue(key), &options);
}

// Reload times and message time stamps use this clock, while the spacing of cannon shots uses
// GameNow. The two must not be mixed in one difference, since they need not run alike.
float RealNow() {
    return static_cast<float>(engine::Time::RealTimeSinceStartup());
}
float GameNow() {
    return static_cast<float>(engine::Time::GameTime());
}

} // namespace

// Opens a burst on a press and closes it on a release. A press on an overheated cannon is ignored
// and not remembered, but a button held since before the overheating is picked up again by
// CannonColingCompleted.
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
    // Remembers the rounds at the start of the burst, from which the closing message works out how
    // many were spent.
    _lastCannonAmount = CannonProperty.Count;
    _isCannonButtonHoldOn = true;
    ++LastCannonFireId;
    _cannonFireData.WeaponId = CannonProperty.WeaponId;
    _cannonFireData.IsCannonPressed = 1;
    _cannonFireData.ClientTime = RealNow();
    _cannonFireData.CannonLeftTime = _cannonLeftTime;
    _cannonFireData.FireId = LastCannonFireId;
    _cannonFireData.ConsumeCount = 0;
    Game::Container().MsgBridge().CannonFire(_cannonFireData);
}

void PlayerPlaneAction::SendCancelFireCannonMsg() {
    // Each burst is closed once: after the ids have been made equal below, further calls return
    // here until a press opens the next burst.
    if (LastFinishCannonFireId >= LastCannonFireId)
        return;
    // A burst that began with 200 rounds and has 188 left reports 12. The value is kept between 0
    // and INT16_MAX because the message carries it in 16 bits.
    const std::int32_t spent = std::max(_lastCannonAmount - CannonProperty.Count, 0);
    _cannonFireData.WeaponId = CannonProperty.WeaponId;
    _cannonFireData.IsCannonPressed = 0;
    _cannonFireData.ClientTime = RealNow();
    _cannonFireData.CannonLeftTime = _cannonLeftTime;
    _cannonFireData.FireId = LastCannonFireId;
    _cannonFireData.ConsumeCount = static_cast<std::int16_t>(std::min<std::int32_t>(spent, INT16_MAX));
    Game::Container().MsgBridge().CannonFire(_cannonFireData);
    LastFinishCannonFireId = LastCannonFireId;
    totalCannonConsumeCount += _lastCannonAmount - CannonProperty.Count;
}

bool PlayerPlaneAction::IsCannonFiring() const {
    return _isCannonButtonHoldOn && _cannonLeftTime > 0.0f;
}

// Runs from 0 for a cold gun to 1 for an overheated one: with a HotTime of 4 and 1 second left it
// gives 0.75. A HotTime of zero gives 0 instead of a division by zero.
float PlayerPlaneAction::GetCannonProgress() const {
    const float hot = CannonProperty.HotTime;
    return hot > 0.0f ? std::clamp((hot - _cannonLeftTime) / hot, 0.0f, 1.0f) : 0.0f;
}

// Holding the button burns the heat budget. Once that is gone the burst is closed and cooling
// starts, and _isCannonColing keeps later frames from starting a second timer. The last branch
// covers a button released just as the budget ran out.
void PlayerPlaneAction::StepCannon() {
    if (_isCannonButtonHoldOn && _cannonLeftTime > 0.0f) {
        _cannonLeftTime -= engine::Time::DeltaTime();
        // At most one shot leaves per frame, so a SparkInterval shorter than a frame is held to
        // the frame rate.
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
    // With two guns the shots alternate. With one the first always fires, and with none the shot
    // leaves from the plane's own position.
    const engine::Ref<engine::Transform>& gun = (!_gunTransform2 || _isCannonFireLeft) ? _gunTransform : _gunTransform2;
    if (_gunTransform2)
        _isCannonFireLeft = !_isCannonFireLeft;
    const engine::Transform& muzzle = gun ? *gun : GetTransform();
    CannonFire_Base(*this, CannonProperty, muzzle.GetPosition(), muzzle.GetRotation(), LastCannonFireId, true);

    --CannonProperty.Count;
    if (auto weapons = ProfileMgr::Get<WeaponProfile>())
        weapons->ConsumeWeapon(WeaponType::Cannon, CannonProperty.WeaponName, 1);
    Messenger<std::string>::Broadcast("PlayerFireCannon", CannonProperty.WeaponName);
    BattleEventsCollector::Inst().ConsumeWeapon(CannonProperty.WeaponName, 1);
    if (CannonProperty.Count < 1) {
        // The burst is closed before the record is swapped, because its report compares the old
        // record's count with the starting amount. It also releases the button, so the free cannon
        // fires only after a new press.
        CannonPress(false);
        SwitchToFreeCannon();
        if (auto weapons = ProfileMgr::Get<WeaponProfile>())
            weapons->SwitchWeapon(WeaponType::Cannon, kFreeCannon);
        TellSpent("SpecialCannonSpent");
    }
}

void PlayerPlaneAction::StartCooling() {
    _isCannonColing = true;
    // The name is what ResetWeapons cancels by, so the two strings have to stay equal.
    Invoke("CannonColingCompleted", CannonProperty.ColdTime, [this] { CannonColingCompleted(); });
}

void PlayerPlaneAction::CannonColingCompleted() {
    _isCannonColing = false;
    // The whole budget comes back at once, and before the press below, which would be ignored with
    // nothing left.
    _cannonLeftTime = CannonProperty.HotTime;
    if (_isCannonButtonHoldOn)
        CannonPress(true);
}

// A gun that is not firing regains one second of budget per second, up to HotTime. A budget that
// has reached zero gets nothing here and returns only when cooling completes.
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
    // If the burst began at 100 rounds, 80 are left and the record brings 500, the new count is
    // 480. The release then reports against the old record, which is why it comes before the swap.
    if (_isCannonButtonHoldOn) {
        // The burst so far was fired from the old record: the new one loses what it spent.
        next.Count = std::max(CannonProperty.Count + record.Count - _lastCannonAmount, 0);
        CannonPress(false);
        CannonPress(true);
    }
    CannonProperty = next;
    // Later shots of a burst still held are counted from the new record's amount.
    _lastCannonAmount = CannonProperty.Count;
}

void PlayerPlaneAction::SwitchToFreeCannon() {
    CannonProperty = _freeCannonProperty;
    // A free weapon the room named no properties for is still the starting one, that never runs
    // out: the HUD reads its name for the count it shows.
    if (CannonProperty.WeaponName.empty())
        CannonProperty.WeaponName = kFreeCannon;
    Cannon = CannonProperty.WeaponName;
    if (_keeper)
        _keeper->AssemblyGunFire(Cannon);
}

// The starting value kUnfiredMissileTime lies 1000 seconds back, so an unused pylon is ready at
// once for any ReloadTime below that.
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
    if (!IsAlive())
        return;
    // The left pylon goes first when it is loaded. If it is not, the readiness check in
    // FireMissile passes only when the right one is, so the side chosen here always has a missile.
    FireMissile(_targetLockerManager ? _targetLockerManager->FirstLockedUnit() : nullptr, LeftMissileReloaded());
}

void PlayerPlaneAction::FireMissile(UnitManager* target, bool fromLeft) {
    if (!IsMissileReady())
        return;
    ++LastMissileFireId;
    _missileFireData.WeaponId = MissileProperty.WeaponId;
    _missileFireData.ClientTime = RealNow();
    _missileFireData.FireId = LastMissileFireId;
    // A hash code of 0 in the message stands for a launch without a target.
    _missileFireData.TargetHashCode = target != nullptr ? target->HashCode : 0;
    _missileFireData.IsLeft = fromLeft ? 1 : 0;
    const engine::Ref<engine::Transform>& mount = fromLeft ? _leftMount : _rightMount;
    const engine::Vector3 position = mount ? mount->GetPosition() : GetTransform().GetPosition();
    const float startSpeed = speedControl ? speedControl->playerSpeed : NowSpeed;
    const engine::Vector3 turnRate = playerControl && playerControl->GetFlyControl()
                                         ? playerControl->GetFlyControl()->currentRotateSpeed
                                         : engine::Vector3{};
    MissileFire_Base(LastMissileFireId, Manager.Get(), MissileProperty, position, GetTransform().GetRotation(),
                     startSpeed, turnRate, target, true);
    (fromLeft ? _leftMissileFireTime : _rightMissileFireTime) = RealNow();
    Game::Container().MsgBridge().MissileFire(_missileFireData);
    --MissileProperty.Count;
    if (auto weapons = ProfileMgr::Get<WeaponProfile>())
        weapons->ConsumeWeapon(WeaponType::Missile, MissileProperty.WeaponName, 1);
    BattleEventsCollector::Inst().ConsumeWeapon(MissileProperty.WeaponName, 1);
    Messenger<std::string>::Broadcast("PlayerFireMissile", MissileProperty.WeaponName);
    if (MissileProperty.Count < 1) {
        // The launch times are left alone, so a pylon that has just fired still has to reload, now
        // by the free missile's ReloadTime.
        SwitchToFreeMissile();
        if (auto weapons = ProfileMgr::Get<WeaponProfile>())
            weapons->SwitchWeapon(WeaponType::Missile, kFreeMissile);
        TellSpent("SpecialMissileSpent");
    }
}

// Manager must not be null, which ChangeGlobalTargetLikeLocker checks first. The distance is
// squared and is written even when the answer is false.
bool PlayerPlaneAction::IsTargetInView(const UnitManager& unit, float& sqrDistance) const {
    const auto model = [](const UnitManager& u) -> const engine::Transform& {
        const UnitHierarchyKeeper* keeper = u.Keeper.Get();
        return keeper != nullptr && keeper->Model ? *keeper->Model : u.GetTransform();
    };
    const engine::Vector3 position = model(unit).GetPosition();
    sqrDistance = (position - model(*Manager).GetPosition()).SqrMagnitude();
    const engine::Camera* camera = ExplosionParticlesControl::GetCamera();
    // Without a camera no unit counts as in view, so no target is kept or chosen.
    if (camera == nullptr)
        return false;
    const engine::Vector3 view = camera->WorldToViewportPoint(position);
    // The point has to fall inside the screen, where both axes run from 0 to 1, and lie ahead of
    // the camera but nearer than the far plane.
    return view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f && view.z > 0.0f &&
           view.z < camera->farClipPlane;
}

void PlayerPlaneAction::ChangeGlobalTargetLikeLocker() {
    if (!Manager)
        return;
    float sqrDistance = 0.0f;
    if (UnitManager* current = MissileGlobalTarget.Get()) {
        // A current target that still qualifies is kept even when another enemy is closer, so the
        // lock does not jump between planes.
        if (current->Action && current->Action->IsAlive() && IsTargetInView(*current, sqrDistance) &&
            sqrDistance <= _missileLockDisSqr)
            return;
    }
    UnitManager* candidate = nullptr;
    if (BattlefieldUnitsMgr::Exist()) {
        // Starting from the squared lock distance rules out anything beyond it. With a
        // LockDistance of 1500, enemies at 1200 and 900 leave the one at 900, in whichever order
        // they come.
        float best = _missileLockDisSqr;
        for (const engine::Ref<UnitManager>& entry : BattlefieldUnitsMgr::Inst()->GetOtherUnits()) {
            UnitManager* unit = entry.Get();
            if (unit == nullptr || !BattlefieldUnitsMgr::IsPlayerCareTarget(Manager.Get(), unit))
                continue;
            if (IsTargetInView(*unit, sqrDistance) && sqrDistance <= best) {
                best = sqrDistance;
                candidate = unit;
            }
        }
    }
    // Also clears the old target when no candidate was found.
    MissileGlobalTarget = candidate;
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
    // Kept squared to match IsTargetInView. Code that replaces MissileProperty has to call this
    // method afterwards, or the old range stays in use here and in the locker.
    _missileLockDisSqr = MissileProperty.LockDistance * MissileProperty.LockDistance;
    if (_targetLockerManager)
        _targetLockerManager->SetPara(*this, MissileProperty);
}

void PlayerPlaneAction::SwitchToFreeMissile() {
    MissileProperty = _freeMissileProperty;
    if (MissileProperty.WeaponName.empty())
        MissileProperty.WeaponName = kFreeMissile;
    Missile = MissileProperty.WeaponName;
    if (_keeper)
        _keeper->AssemblyMissile(Missile);
    RefreshTargetLockerManagerPara();
}

// Cancelling the timer keeps a cooling begun before the loss from ending in the next life. The
// heat budget is refilled and both pylons count as loaded again.
void PlayerPlaneAction::ResetWeapons() {
    CancelInvoke("CannonColingCompleted");
    _isCannonColing = false;
    _isCannonButtonHoldOn = false;
    _cannonLeftTime = CannonProperty.HotTime;
    _leftMissileFireTime = _rightMissileFireTime = kUnfiredMissileTime;
}

} // namespace Zarn
