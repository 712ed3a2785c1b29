/*
 * Holds the shared senses and steering of the computer pilots: a battle clock, target checks,
 * distance and angle tests, and turning. Most queries go through Target, which hides inactive and
 * dead targets, so a lost target makes the tests answer false and the distances huge. The steering
 * functions work out a desired orientation and pass it to one routine, which turns the plane and
 * banks its model. StartBattle resets the clock and the static data the states share, and should
 * run before times are taken from Now.
 */
#include "game/battle/flight/ai/ai_utilities.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_ms_mid.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/search_target_state.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/net/unit_property.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zarn {

namespace {

// Stands for "no distance" when a target or the pilot's own object is missing, so range tests fail
// without a separate check.
constexpr float kMaxFloat = std::numeric_limits<float>::max();
/// Game time when the current battle began.
double battleStart = 0.0;
/// Smoothing time of the model's bank into a turn.
constexpr float kBankSmoothTime = 0.6f;

engine::Transform* Own(const AIEntity& entity) {
    engine::GameObject* object = entity.AIObj.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

} // namespace

float AIUtilities::Now() {
    // Subtracting in double before narrowing keeps small time steps exact even when the game has
    // been running for long.
    return static_cast<float>(engine::Time::GameTime() - battleStart);
}

void AIUtilities::StartBattle() {
    battleStart = engine::Time::GameTime();
    // These statics are shared by all pilots and would otherwise carry over from the previous
    // battle.
    SearchTargetState::lastWaitTimeIndex = 0;
    AIMs_mid::ignoreStateList.clear();
}

PlaneActionBase* AIUtilities::PlaneOf(const UnitManager* unit) {
    if (unit == nullptr)
        return nullptr;
    return dynamic_cast<PlaneActionBase*>(unit->Action.Get());
}

bool AIUtilities::IsUnitAlive(const UnitManager* unit) {
    if (unit == nullptr || unit->IsDie() || !unit->GetGameObject().IsActiveInHierarchy())
        return false;
    // A plane's life is its action's like any unit's: no cast needed to ask it.
    const UnitActionBase* action = unit->Action.Get();
    // A unit that has no action yet counts as alive.
    return action == nullptr || action->IsAlive();
}

engine::Transform* AIUtilities::Target(const AIEntity& entity) {
    engine::Transform* target = entity.targetTransform();
    if (target == nullptr || !target->GetGameObject().IsActiveInHierarchy())
        return nullptr;
    // The unit's life is asked only when the target is the unit's own transform; for another
    // transform, being active is enough.
    if (const UnitManager* unit = entity.targetUnitManager();
        unit != nullptr && &unit->GetTransform() == target && !IsUnitAlive(unit))
        return nullptr;
    return target;
}

// Gives the roll for a turn from the heading difference alone, with the opposite sign to the turn.
// Below 10 degrees the wings stay level; at 10 the bank is 52 - 21 = 31, at 20 it is 52 - 10.5 =
// 41.5, and at 30 it reaches 52 - 7 = 45 and stays there. The jump at 10 degrees is evened out by
// the caller's smoothing.
float AIUtilities::getRotateZ_new(engine::Quaternion from, engine::Quaternion to) {
    const engine::Vector3 forward = (engine::Quaternion::Inverse(from) * to) * engine::Vector3::Forward();
    const float d = engine::Mathf::DeltaAngle(0.0f, std::atan2(forward.x, forward.z) * engine::Mathf::kRad2Deg);
    const float size = std::fabs(d);
    if (size < 10.0f)
        return 0.0f;
    const float sign = d > 0.0f ? 1.0f : -1.0f;
    if (size < 30.0f)
        return -sign * (52.0f - 210.0f / size);
    return -sign * 45.0f;
}

void AIUtilities::setRotateDirection_new2(AIEntity& entity, engine::Quaternion orientation, float rate) {
    engine::Transform* own = Own(entity);
    if (own == nullptr)
        return;
    const float dt = engine::Time::DeltaTime();
    // Kept from before the turn, because the bank below is worked out from the whole turn still to
    // be made.
    const engine::Quaternion from = own->GetRotation();
    // The rate is in degrees per second: at 60 and a frame of 0.02 seconds the plane turns by at
    // most 1.2 degrees and does not overshoot.
    own->SetRotation(engine::Quaternion::RotateTowards(from, orientation, rate * dt));
    engine::Transform* model = entity.fighterTF.Get();
    // During an aerobatic the plane still turns, but the model's own rotation is left alone.
    if (model == nullptr || entity.isInAerobatic)
        return;
    const float bank = getRotateZ_new(from, orientation);
    // The smoothing keeps its speed in the entity between frames, so each pilot needs its own
    // rotateZVelocity.
    const float z = engine::Mathf::SmoothDampAngle(model->GetLocalEulerAngles().z, bank, entity.rotateZVelocity,
                                                   kBankSmoothTime, dt);
    model->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}

void AIUtilities::setRotateDirection_new2(AIEntity& entity, float rate) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    if (target == nullptr || own == nullptr)
        return;
    const engine::Vector3 line = target->GetPosition() - own->GetPosition();
    // When both positions practically coincide there is no direction to look along, so the heading
    // is kept.
    if (line.SqrMagnitude() < 1e-6f)
        return;
    setRotateDirection_new2(entity, engine::Quaternion::LookRotation(line), rate);
}

void AIUtilities::setRotateDirection_predict(AIEntity& entity, float rate) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    if (target == nullptr || own == nullptr)
        return;
    // The floor of 1 keeps an unset bullet speed from dividing by zero.
    const float bulletSpeed = std::max(entity.cannonMoveSpeed, 1.0f);
    // Aims ahead of the target along its nose by 200 for each unit of bullet flight time, whatever
    // its real speed. At distance 600 and bullet speed 1200 the flight takes 0.5, so the aim point
    // lies 100 ahead.
    const engine::Vector3 lead =
        target->GetPosition() + target->Forward() * (200.0f * (GetDisToTarget(entity) / bulletSpeed));
    const engine::Vector3 line = lead - own->GetPosition();
    if (line.SqrMagnitude() < 1e-6f)
        return;
    setRotateDirection_new2(entity, engine::Quaternion::LookRotation(line), rate);
}

float AIUtilities::GetSqrDisToTarget(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    if (target == nullptr || own == nullptr)
        return kMaxFloat;
    return (target->GetPosition() - own->GetPosition()).SqrMagnitude();
}

float AIUtilities::GetDisToTarget(const AIEntity& entity) {
    const float squared = GetSqrDisToTarget(entity);
    // The missing-target value is passed on unchanged, so callers can compare it with the same
    // maximum.
    return squared == kMaxFloat ? kMaxFloat : std::sqrt(squared);
}

float AIUtilities::GetHeight(const AIEntity& entity) {
    const engine::Transform* own = Own(entity);
    return own != nullptr ? own->GetPosition().y : 0.0f;
}

bool AIUtilities::IsFaceTarget(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    return target != nullptr && own != nullptr &&
           engine::Vector3::Dot(own->Forward(), target->GetPosition() - own->GetPosition()) > 0.0f;
}

// True when the pilot is in the half-space behind the target, whichever way the pilot itself is
// facing.
bool AIUtilities::isBackOfTarget(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    return target != nullptr && own != nullptr &&
           engine::Vector3::Dot(target->Forward(), target->GetPosition() - own->GetPosition()) > 0.0f;
}

bool AIUtilities::isFrontOfTarget(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    if (target == nullptr || own == nullptr)
        return false;
    const engine::Vector3 line = (target->GetPosition() - own->GetPosition()).Normalized();
    // A dot product below -0.5 puts the target more than 120 degrees off the pilot's nose. With
    // headings less than 55 degrees apart as well, the target is behind and flying roughly the
    // same way.
    return engine::Vector3::Dot(own->Forward(), line) < -0.5f &&
           engine::Vector3::Angle(own->Forward(), target->Forward()) < 55.0f;
}

bool AIUtilities::IsNearTarget(const AIEntity& entity) {
    const float range = CfgDataCollection::GetEtcParamCfgData()->aiNearRange();
    return Target(entity) != nullptr && GetSqrDisToTarget(entity) < range * range;
}

bool AIUtilities::IsInAwareDistance(const AIEntity& entity) {
    const float range = CfgDataCollection::GetEtcParamCfgData()->aiAwareRange();
    // The edge of the range counts as inside here, whereas IsNearTarget excludes it.
    return Target(entity) != nullptr && GetSqrDisToTarget(entity) <= range * range;
}

float AIUtilities::GetTargetInterferMLockRng(const AIEntity& entity) {
    const UnitManager* unit = entity.targetUnitManager();
    const UnitActionBase* action = unit != nullptr ? unit->Action.Get() : nullptr;
    if (action == nullptr || !action->UnitProperty)
        return 0.0f;
    return action->UnitProperty->InterferMLockRng;
}

bool AIUtilities::CanSeeTarget(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    const AIPlaneAction* plane = entity.aiPlaneAction.Get();
    if (target == nullptr || own == nullptr || plane == nullptr)
        return false;
    const engine::Vector3 line = target->GetPosition() - own->GetPosition();
    const float distance = line.Magnitude();
    const MissileProperty& missile = plane->MissileProperty;
    // The half-angle widens with the missile's flight time, but is at least ColliderSize and at
    // most half of MaxRotateAngle. With distance 1000, speed 300 and trace ability 40 it is 1000 /
    // 500 * 0.5 * 40 = 40, which a MaxRotateAngle of 60 cuts to 30.
    const float cone =
        std::min(std::max(distance / (missile.Speed + 200.0f) * 0.5f * missile.TraceAbility, missile.ColliderSize),
                 missile.MaxRotateAngle * 0.5f);
    // The target's interference shortens the lock range by its share: 0.25 turns a lock distance
    // of 2000 into 1500.
    return distance <= entity.lockDistance * (1.0f - GetTargetInterferMLockRng(entity)) &&
           engine::Vector3::Angle(own->Forward(), line) <= cone;
}

bool AIUtilities::isInCannonCondition(const AIEntity& entity) {
    const engine::Transform* target = Target(entity);
    const engine::Transform* own = Own(entity);
    if (target == nullptr || own == nullptr)
        return false;
    const engine::Vector3 line = target->GetPosition() - own->GetPosition();
    // enterCannonDistance is compared with a squared length, so it has to hold a square: 250000
    // stands for a range of 500.
    return line.SqrMagnitude() < entity.enterCannonDistance && engine::Vector3::Angle(own->Forward(), line) < 15.0f;
}

bool AIUtilities::CanFireMissile(AIEntity& entity) {
    // Each call draws anew, so asking every frame raises the overall chance. With fireProb 0.3 a
    // draw must exceed 0.7, and the interval since the last missile must also have passed.
    return engine::Random::Shared().Value() > 1.0f - entity.fireProb &&
           entity.lastFireMissileTime + entity.fireMissileInterval < Now();
}

bool AIUtilities::BeLocked(const AIEntity& entity) {
    return entity.isBeFiring;
}

bool AIUtilities::canSearchTime(const AIEntity& entity) {
    return entity.lastEnterTime + entity.canSearchTime < Now();
}

void AIUtilities::ChangeStateByDistance(AIEntity& entity) {
    AIMoveStateBeta::SwitchState(entity);
}

void AIUtilities::debugInfo(std::string_view text) {
#ifndef NDEBUG
    // The flag and the logging exist only in debug builds; elsewhere the text is ignored.
    if (showDebug)
        engine::Log::Debug(std::string(text));
#else
    (void)text;
#endif
}

} // namespace Zarn
