/*
 * Ties a computer plane's weapons and records to its pilot, the AIControl on the same object.
 * Initialisation and revival set the pilot up first and then copy the turn rate and lock distance
 * into its entity; later record updates repeat that copy. Each shot raises a fire id, fires
 * through the base class and sends a reused message record carrying the same id.
 */
#include "game/battle/flight/ai/ai_plane_action.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

void AIPlaneAction::InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) {
    MirrorPlaneAction::InitUnitAction(parameters, unitManager);
    AiKeeper = GetGameObject().GetComponent<AIPlaneHierarchyKeeper>();
    // Without the key the pilot is set up with AI id 0.
    const engine::Value* id = parameters.Find(kAIIdKey);
    AIId = id != nullptr ? id->ToInt32() : 0;
    SetUpPilot();
    ApplyPilotProperties();
    HP = PlaneProperty.OriginalHP;
    // The identity fields are written on the first call only; the remaining fields are filled in
    // when a message is sent.
    if (!_recordsMade) {
        _recordsMade = true;
        _cannonFireData.HashCode = HashCode;
        _cannonFireData.WeaponId = CannonProperty.WeaponId;
        _missileFireData.HashCode = HashCode;
        _missileFireData.WeaponId = MissileProperty.WeaponId;
    }
}

void AIPlaneAction::SetUpPilot() {
    // The keeper's reference is preferred; without a keeper the control is looked up on the
    // object. An object with no control is left without a pilot.
    AIControl* control = AiKeeper ? AiKeeper->Control.Get() : GetGameObject().GetComponent<AIControl>();
    if (control == nullptr)
        return;
    control->Init();
    const UnitManager* unit = GetGameObject().GetComponent<UnitManager>();
    const Zarn::SpecificType kind = unit != nullptr ? unit->SpecificType : Zarn::SpecificType::Planes;
    // The flag is true for robot and boss planes. A unit without a UnitManager counts as Planes
    // and gets false.
    control->SetIntelligent(AIId, kind == Zarn::SpecificType::RobotPlanes || kind == Zarn::SpecificType::BossPlanes);
}

void AIPlaneAction::InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> record) {
    // The record is moved away here, so the pilot's values have to be read from the plane's own
    // properties afterwards.
    MirrorPlaneAction::InitUnitProperty(std::move(record));
    ApplyPilotProperties();
}

void AIPlaneAction::ApplyPilotProperties() {
    if (AIControl* control = GetGameObject().GetComponent<AIControl>(); control != nullptr && control->Entity) {
        control->Entity->setAgility(PlaneProperty.RotateSpeed);
        control->Entity->SetLockDistance(MissileProperty.LockDistance);
    }
}

void AIPlaneAction::UpdateMissileProperty(const Zarn::MissileProperty& record) {
    MirrorPlaneAction::UpdateMissileProperty(record);
    if (AIControl* control = GetGameObject().GetComponent<AIControl>(); control != nullptr && control->Entity)
        control->Entity->SetLockDistance(record.LockDistance);
}

void AIPlaneAction::Revive() {
    MirrorPlaneAction::Revive();
    SetUpPilot();
    ApplyPilotProperties();
    // Dropping the target means a missile fired before the pilot chooses again has no target unit.
    target = nullptr;
    NowSpeed = PlaneProperty.NormalSpeed;
}

void AIPlaneAction::SendCannonRecord(bool pressed) {
    _cannonFireData.IsCannonPressed = pressed ? 1 : 0;
    _cannonFireData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    _cannonFireData.CannonLeftTime = CannonProperty.HotTime;
    // The id is that of the latest shot, so the release message of CannonFireStop refers to the
    // last shot fired.
    _cannonFireData.FireId = LastCannonFireId;
    _cannonFireData.ConsumeCount = 0;
    Game::Container().MsgBridge().CannonFire(_cannonFireData);
}

void AIPlaneAction::CannonFire() {
    // Raised before firing, because both the shot and the record read the new value.
    ++LastCannonFireId;
    ++CannonShots;
    CannonFire_Base(*this, CannonProperty, GetTransform().GetPosition(), GetTransform().GetRotation(), LastCannonFireId,
                    true);
    SendCannonRecord(true);
}

void AIPlaneAction::CannonFireContinues(float, float) {}

void AIPlaneAction::CannonFireStop() {
    SendCannonRecord(false);
}

void AIPlaneAction::MissileFire() {
    ++LastMissileFireId;
    ++MissileLaunches;
    const engine::Transform* aim = target.Get();
    // The target may be a part deep inside a unit, so the UnitManager is looked for on the root of
    // its hierarchy.
    UnitManager* targetUnit =
        aim != nullptr ? const_cast<engine::Transform*>(aim)->GetRoot().GetGameObject().GetComponent<UnitManager>()
                       : nullptr;
    MissileFire_Base(LastMissileFireId, Manager.Get(), MissileProperty, GetTransform().GetPosition(),
                     GetTransform().GetRotation(), 0.0f, engine::Vector3(), targetUnit, true);
    _missileFireData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    _missileFireData.IsLeft = 1;
    _missileFireData.FireId = LastMissileFireId;
    // A missile without a target unit is still launched and is reported with target hash 0.
    _missileFireData.TargetHashCode = targetUnit != nullptr ? targetUnit->HashCode : 0;
    Game::Container().MsgBridge().MissileFire(_missileFireData);
}

} // namespace Zarn
