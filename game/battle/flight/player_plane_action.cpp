/*
 * Holds the local player's energy, hit points and damage reduction, and drives the weapons and,
 * offline, the plane characters. InitUnitAction comes first: it takes the properties from the
 * parameters and the parts from the hierarchy keeper, then starts the execute order that supplies
 * the flight and speed controls. From then on OnFrame aims the guns, steps the weapons, refills
 * what was spent and updates the characters. Die resets the weapons and the speed status, and
 * Revive refills the energy, drops the missile target and starts the execute order again.
 */
#include "game/battle/flight/player_plane_action.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fight_operate_controller.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/characters/battle/plane_char_manager.h"
#include "game/planes/characters/plane_character_profile.h"

namespace Zarn {

namespace {

constexpr const char* kGameStart = "GameStart";

// A missing key gives null, and the caller then keeps the record it already has.
template <typename T>
std::shared_ptr<T> Record(const engine::ByteDict& parameters, std::uint8_t key) {
    const engine::Value* value = parameters.Find(key);
    return value != nullptr ? value->AsObject<T>() : nullptr;
}

} // namespace

PlayerPlaneAction::PlayerPlaneAction() = default;

void PlayerPlaneAction::OnObjectDestroyed() {
    // InitUnitAction adds the listener only where it creates PlaneCharMgr, so the pointer tells
    // whether there is one to remove. The listener holds this object and must go before the object
    // does.
    if (PlaneCharMgr)
        Messenger<>::RemoveListener(kGameStart, {this, &PlayerPlaneAction::OnGameStart});
    PlaneActionBase::OnObjectDestroyed();
}

void PlayerPlaneAction::OnGameStart() {
    if (!PlaneCharMgr || IsOnlineBattle())
        return;
    PlaneCharMgr->Start();
    if (auto list = PlaneCharMgr->GetActivatePlaneChars(); !list.empty())
        LoadPlaneChars(list);
    UpdateUnitAction();
}

void PlayerPlaneAction::UpdatePlaneChars() {
    // Nothing is passed on unless IntervalUpdate returns true. An empty list is handed over here
    // too, unlike at the start of the game and on revival.
    if (PlaneCharMgr && PlaneCharMgr->IntervalUpdate()) {
        UpdateUnitAction();
        LoadPlaneChars(PlaneCharMgr->GetActivatePlaneChars());
    }
}

void PlayerPlaneAction::CountEnemiesAround() {
    // Cleared first, so that a battle without a units manager reads as zero enemies instead of
    // keeping old counts.
    EnemyCntDis600 = EnemyCntDis60021600 = EnemyCntDis100021600 = EnemyCntDisIn1600 = EnemyCntDis022000 = 0;
    if (!BattlefieldUnitsMgr::Exist())
        return;
    const engine::Vector3 own = GetTransform().GetPosition();
    for (const auto& ref : BattlefieldUnitsMgr::Inst()->GetAllUnits()) {
        const UnitManager* unit = ref.Get();
        if (unit == nullptr || !unit->GetGameObject().IsActiveInHierarchy() || CampHelper::IsTeammate(Camp, unit->Camp))
            continue;
        const Zarn::SpecificType kind = unit->SpecificType;
        if (kind != Zarn::SpecificType::Planes && kind != Zarn::SpecificType::RobotPlanes &&
            kind != Zarn::SpecificType::BossPlanes && kind != Zarn::SpecificType::Pilotless)
            continue;
        const engine::Vector3 at = unit->GetTransform().GetPosition();
        // Height is ignored and distances stay squared, which saves the root. The rings overlap:
        // an enemy 1200 away adds to every count except EnemyCntDis600. The limits are strict, so
        // one at exactly 600 is in neither EnemyCntDis600 nor EnemyCntDis60021600.
        const float dx = at.x - own.x;
        const float dz = at.z - own.z;
        const float d2 = dx * dx + dz * dz;
        EnemyCntDis600 += d2 < 600.0f * 600.0f;
        EnemyCntDis022000 += d2 < 2000.0f * 2000.0f;
        EnemyCntDis60021600 += d2 > 600.0f * 600.0f && d2 < 1600.0f * 1600.0f;
        EnemyCntDis100021600 += d2 > 1000.0f * 1000.0f && d2 < 1600.0f * 1600.0f;
        EnemyCntDisIn1600 += d2 < 1600.0f * 1600.0f;
    }
}

void PlayerPlaneAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    PlaneActionBase::InitUnitAction(parameters, unitManager);

    // The cast also gives null for a keeper of another type. Everything below takes its parts from
    // this keeper, so the setup stops with an exception instead of going on without it.
    _keeper = dynamic_cast<PlayerPlaneHierarchyKeeper*>(Keeper.Get());
    if (!_keeper)
        throw engine::InvalidOperationError("The player's plane has no player plane hierarchy keeper.");
    PlayerPlaneHierarchyKeeper& keeper = *_keeper;
    // Has to be set before UpdateMissileProperty below, which hands the lock parameters to the
    // locker and skips that step while the reference is null.
    _targetLockerManager = keeper.TargetLockerManager;
    if (auto free = Record<Zarn::CannonProperty>(parameters, CloudMsgKey::FreeCannonProperty))
        _freeCannonProperty = *free;
    if (auto free = Record<Zarn::MissileProperty>(parameters, CloudMsgKey::FreeMissileProperty))
        _freeMissileProperty = *free;
    InitUnitProperty(UnitProperty);
    UpdateMissileProperty(MissileProperty);
    if (!IsOnlineBattle()) {
        const auto characters = ProfileMgr::PlaneCharacterProfile();
        // Without a profile, or without slots for this plane, PlaneCharMgr stays null, and that
        // switches off the character work in OnFrame, OnGameStart and Revive.
        if (auto slots = characters ? characters->GetPlaneCharsWithListObject(PlaneCode) : std::nullopt) {
            PlaneCharMgr = std::make_shared<PlaneChar::PlaneCharManager>(
                this, static_cast<std::int32_t>(BattleContext::GameMode()), *slots);
            PlaneCharMgr->AffectOnPlane();
            if (auto list = PlaneCharMgr->GetActivatePlaneChars(); !list.empty())
                LoadPlaneChars(list);
            Messenger<>::AddListener(kGameStart, {this, &PlayerPlaneAction::OnGameStart});
        }
    }

    executeOrder = keeper.ExecuteOrder ? keeper.ExecuteOrder.Get() : GetComponent<ExecuteOrder>();
    _gunTransform = keeper.CannonGun;
    _gunTransform2 = keeper.CannonGun2;
    _leftMount = keeper.LeftMissiles[0];
    _rightMount = keeper.RightMissiles[0];
    // Picks the object that ShowPylons hides during a reload: the missile model if there is one,
    // else the mount itself. With neither it is null and that pylon is skipped.
    const auto shown = [](const engine::Ref<engine::GameObject>& model, const engine::Ref<engine::Transform>& mount) {
        return model ? model.Get() : (mount ? &mount->GetGameObject() : nullptr);
    };
    _leftMissile = shown(keeper.LeftMissileModes[0], _leftMount);
    _rightMissile = shown(keeper.RightMissileModes[0], _rightMount);
    _gunFire = keeper.GunFire;
    _gunFire2 = keeper.GunFire2;
    // Counts the seconds of fire left before the cannon overheats, so a full HotTime means a cold
    // gun.
    _cannonLeftTime = CannonProperty.HotTime;

    executeOrder->PrepareExecuteOrder();
    executeOrder->StartOfExecuteOrder();
    // Taken after the execute order has been prepared and started. While these are null,
    // IsAerobatic and IsSpeedUp answer false and GetSpeed falls back to NowSpeed.
    playerControl = executeOrder->playerControl;
    speedControl = executeOrder->speedControl;

    // Filled only now, after the property setup and the characters' effects above, so both start
    // from the maximums those steps leave behind.
    NowEnergy = PlaneProperty.MaxEnergy;
    HP = PlaneProperty.OriginalHP;
    FightOperateController::Instance().SetPlayer(GetGameObject());
    // Both messages are reused for every burst and launch, so the sender's code is written just
    // once.
    _cannonFireData.HashCode = HashCode;
    _missileFireData.HashCode = HashCode;
}

void PlayerPlaneAction::UpdateUnitAction(const engine::ByteDict& parameters) {
    PlaneActionBase::UpdateUnitAction(parameters);
    UpdateUnitAction();
}

void PlayerPlaneAction::UpdateUnitAction() {
    if (executeOrder)
        executeOrder->UpdateExecuteOrder();
}

// The reductions are added, not multiplied: 0.1 against cannon plus 0.2 in a manoeuvre turns 100
// damage into 70. A source that is neither cannon nor missile starts from zero but still gets the
// other three. A sum of 1 or more leaves no damage, and a sum of zero or less changes nothing.
float PlayerPlaneAction::ModifyDamage(float originDamage, DamageSource damageSource) const {
    float r = 0.0f;
    if (damageSource == DamageSource::Cannon)
        r = PlaneProperty.CannonDmgReduce;
    else if (damageSource == DamageSource::Missile)
        r = PlaneProperty.MissileDmgReduce;
    if (IsAerobatic())
        r += PlaneProperty.Aero_DmgRdc;
    if (IsSpecialAttrActive(PlaneAttrType::HighEnergy_DmgRdc))
        r += PlaneProperty.HighEnergy_DmgRdc;
    if (IsSpecialAttrActive(PlaneAttrType::LowArmor_DmgRdc))
        r += PlaneProperty.LowArmor_DmgRdc;
    if (r > 0.0f)
        return std::fmax(originDamage - r * originDamage, 0.0f);
    return originDamage;
}

// The reduction is applied here, so callers pass the raw damage; a value already put through
// ModifyDamage would be reduced twice.
void PlayerPlaneAction::ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource damageSource) {
    UnitActionBase::ApplyDamage(attackActorNr, ModifyDamage(damage, damageSource), damageSource);
}

float PlayerPlaneAction::GetEnergyProgress() const {
    return PlaneProperty.MaxEnergy > 0.0f ? engine::Mathf::Clamp01(NowEnergy / PlaneProperty.MaxEnergy) : 0.0f;
}

// MotionConsumeReduce is a fraction of the price: with 0.25, a move of 40 costs 30. An energy of
// exactly 30 is refused, while 31 is enough and leaves 1.
bool PlayerPlaneAction::IsEnoughEnergyForSpecialMove(float needEnergy) const {
    return NowEnergy > needEnergy - PlaneProperty.MotionConsumeReduce * needEnergy;
}

bool PlayerPlaneAction::CanDoSpecialMove(float needEnergy) {
    if (!IsEnoughEnergyForSpecialMove(needEnergy))
        return false;
    // Must stay the same expression as in IsEnoughEnergyForSpecialMove; if the two differed, a
    // move could pass the check and still push the energy below zero.
    NowEnergy -= needEnergy - PlaneProperty.MotionConsumeReduce * needEnergy;
    return true;
}

void PlayerPlaneAction::RenewEnergy() {
    NowEnergy = PlaneProperty.MaxEnergy;
}

ExecuteOrder* PlayerPlaneAction::ExeOrder() const {
    return executeOrder.Get();
}

PlayerPlaneHierarchyKeeper* PlayerPlaneAction::PlaneKeeper() const {
    return _keeper.Get();
}

TargetLockerManager* PlayerPlaneAction::TargetLockerManager() const {
    return _targetLockerManager.Get();
}

bool PlayerPlaneAction::LockedByOtherMissile() const {
    // The dictionary is keyed by missile and holds the target's hash code, so finding this plane
    // takes a scan of the values.
    for (const auto& [missile, hashCode] : BattleContext::MissileLockedPlayerDict) {
        if (hashCode == HashCode)
            return true;
    }
    return false;
}

float PlayerPlaneAction::GetSpeed() const {
    return speedControl ? speedControl->GetSpeed() : NowSpeed;
}
bool PlayerPlaneAction::IsSpeedUp() const {
    return speedControl && speedControl->isSpeedUp;
}
bool PlayerPlaneAction::IsAerobatic() const {
    return playerControl && playerControl->IsAerobatic;
}
bool PlayerPlaneAction::IsAutoPiloting() const {
    return executeOrder && executeOrder->playerAutoPilot && executeOrder->playerAutoPilot->IsAutoPiloting();
}

void PlayerPlaneAction::OnFrame() {
    // The guns keep aimed at the reticle's point whatever the model's parts do in a manoeuvre.
    const engine::Vector3 aim = GetTransform().TransformPoint(kCannonAimPoint);
    // Each gun gets its own direction from its own position, so the two lines of fire meet at the
    // aim point instead of running parallel.
    for (const auto* gun : {&_gunTransform, &_gunTransform2}) {
        if (*gun)
            (*gun)->SetRotation(engine::Quaternion::LookRotation(aim - (*gun)->GetPosition(), GetTransform().Up()));
    }
    ChangeGlobalTargetLikeLocker();
    StepCannon();
    RecoverCannonHeat();
    RefillEnergy();
    if (!IsOnlineBattle())
        RegenerateHp();
    ShowPylons();
    // The counts come first because the character conditions checked by the update ask about them.
    if (PlaneCharMgr) {
        CountEnemiesAround();
        UpdatePlaneChars();
    }
}

void PlayerPlaneAction::RefillEnergy() {
    if (IsAerobatic() || IsSpeedUp() || NowEnergy >= PlaneProperty.MaxEnergy)
        return;
    float bonus = 0.0f;
    if (IsSpecialAttrActive(PlaneAttrType::HighArmor_EnergyRec))
        bonus += PlaneProperty.HighArmor_EnergyRec;
    if (IsSpecialAttrActive(PlaneAttrType::LowEnergy_EnergyRec))
        bonus += PlaneProperty.LowEnergy_EnergyRec;
    NowEnergy += PlaneProperty.EnergyAddPerSec * (1.0f + bonus) * engine::Time::DeltaTime();
    NowEnergy = std::fmin(NowEnergy, PlaneProperty.MaxEnergy);
}

void PlayerPlaneAction::RegenerateHp() {
    if (PlaneProperty.ArmorRecoverPerSec <= 0.0f || HP >= PlaneProperty.OriginalHP)
        return;
    HP = std::fmin(HP + PlaneProperty.ArmorRecoverPerSec * engine::Time::DeltaTime(), PlaneProperty.OriginalHP);
}

void PlayerPlaneAction::Revive() {
    PlaneActionBase::Revive();
    if (PlaneCharMgr && !IsOnlineBattle()) {
        PlaneCharMgr->OnRevive();
        if (auto list = PlaneCharMgr->GetActivatePlaneChars(); !list.empty())
            LoadPlaneChars(list);
    }
    NowEnergy = PlaneProperty.MaxEnergy;
    // Dropped so that ChangeGlobalTargetLikeLocker chooses afresh instead of holding on to the
    // target from before the loss.
    MissileGlobalTarget.Reset();
    if (executeOrder)
        executeOrder->StartOfExecuteOrder();
}

void PlayerPlaneAction::Die() {
    PlaneActionBase::Die();
    ResetWeapons();
    if (speedControl)
        speedControl->ResetSpeedStatus();
}

} // namespace Zarn
