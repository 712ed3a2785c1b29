#include "game/battle/flight/player_plane_action.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fight_operate_controller.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/transform_helper.h"

namespace Zarn {

namespace {

template <typename T>
std::shared_ptr<T> Record(const engine::ByteDict& parameters, std::uint8_t key) {
    const engine::Value* value = parameters.Find(key);
    return value != nullptr ? value->AsObject<T>() : nullptr;
}

} // namespace

PlayerPlaneAction::PlayerPlaneAction() = default;

void PlayerPlaneAction::InitUnitAction(const engine::ByteDict& parameters) {
    PlaneActionBase::InitUnitAction(parameters);

    // PENDING(battle/flight): take the anchors and the target locker from the plane's hierarchy keeper
    const engine::Transform& root = GetTransform();
    _gunTransform = TransformHelper::FindChild(root, "CannonGun");
    _gunTransform2 = TransformHelper::FindChild(root, "CannonGun2");
    const auto flash = [](const engine::Ref<engine::Transform>& gun) -> engine::GameObject* {
        engine::Transform* found = gun ? TransformHelper::FindChild(*gun, "GunFire") : nullptr;
        return found != nullptr ? &found->GetGameObject() : nullptr;
    };
    _gunFire = flash(_gunTransform);
    _gunFire2 = flash(_gunTransform2);
    const auto mount = [&root](std::string_view name) -> engine::GameObject* {
        engine::Transform* found = TransformHelper::FindChild(root, name);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    };
    _leftMissile = mount("ML0");
    _rightMissile = mount("MR0");

    if (auto free = Record<Zarn::CannonProperty>(parameters, CloudMsgKey::FreeCannonProperty))
        _freeCannonProperty = *free;
    if (auto free = Record<Zarn::MissileProperty>(parameters, CloudMsgKey::FreeMissileProperty))
        _freeMissileProperty = *free;
    InitUnitProperty(PlaneProperty);
    UpdateMissileProperty(MissileProperty);
    // PENDING(battle/units): offline plane characters of this plane code and their effect
    _cannonLeftTime = CannonProperty.HotTime;

    executeOrder = GetComponent<ExecuteOrder>();
    executeOrder->PrepareExecuteOrder();
    executeOrder->StartOfExecuteOrder();
    playerControl = executeOrder->playerControl;
    speedControl = executeOrder->speedControl;

    NowEnergy = PlaneProperty.MaxEnergy;
    HP = PlaneProperty.OriginalHP;
    FightOperateController::Instance().SetPlayer(GetGameObject());
    _cannonFireData.HashCode = HashCode;
    _missileFireData.HashCode = HashCode;
}

void PlayerPlaneAction::UpdateUnitAction(const engine::ByteDict* parameters) {
    if (parameters != nullptr)
        PlaneActionBase::UpdateUnitAction(parameters);
    if (executeOrder)
        executeOrder->UpdateExecuteOrder();
}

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

void PlayerPlaneAction::ApplyDamage(std::uint8_t attackActorNr, float damage, DamageSource damageSource) {
    PlaneActionBase::ApplyDamage(attackActorNr, ModifyDamage(damage, damageSource), damageSource);
}

float PlayerPlaneAction::GetEnergyProgress() const {
    return PlaneProperty.MaxEnergy > 0.0f ? engine::Mathf::Clamp01(NowEnergy / PlaneProperty.MaxEnergy) : 0.0f;
}

bool PlayerPlaneAction::IsEnoughEnergyForSpecialMove(float needEnergy) const {
    return NowEnergy > needEnergy - PlaneProperty.MotionConsumeReduce * needEnergy;
}

bool PlayerPlaneAction::CanDoSpecialMove(float needEnergy) {
    if (!IsEnoughEnergyForSpecialMove(needEnergy))
        return false;
    NowEnergy -= needEnergy - PlaneProperty.MotionConsumeReduce * needEnergy;
    return true;
}

void PlayerPlaneAction::RenewEnergy() {
    NowEnergy = PlaneProperty.MaxEnergy;
}

ExecuteOrder* PlayerPlaneAction::ExeOrder() const {
    return executeOrder.Get();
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
    const engine::Vector3 forward = GetTransform().Forward();
    for (const auto* gun : {&_gunTransform, &_gunTransform2}) {
        if (*gun)
            (*gun)->SetRotation(engine::Quaternion::LookRotation(forward, GetTransform().Up()));
    }
    // PENDING(battle/flight/weapons): refresh the global missile target for the target locker
    StepCannon();
    RecoverCannonHeat();
    RefillEnergy();
    if (!IsOnlineBattle())
        RegenerateHp();
    ShowPylons();
    // PENDING(battle/units): the plane characters' enemy counts and periodic update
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
    // PENDING(battle/flight): the birth and each revive run EnterAnimMgr::PlayPlayerBeginAnim(isRevive) on this
    // component PENDING(battle/units): the plane characters' revive and the base revive's "PlayerInit"
    NowEnergy = PlaneProperty.MaxEnergy;
    if (executeOrder)
        executeOrder->StartOfExecuteOrder();
}

void PlayerPlaneAction::Die() {
    PlaneActionBase::Die();
    Messenger<>::Broadcast("PlayerDestroy");
    Messenger<bool>::Broadcast("ToggleHUD", false);
    ResetWeapons();
    if (speedControl)
        speedControl->ResetSpeedStatus();
}

} // namespace Zarn
