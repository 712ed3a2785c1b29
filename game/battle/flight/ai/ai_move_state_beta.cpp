/*
 * Carries what the manoeuvres share: binding a type to its table row, choosing speed and turn rate
 * on entry, steering, and drawing the successor. InitMoveState has to run before a state is
 * entered, since the row it finds drives the rest. The orientation to fly and the entry time are
 * kept in the AIEntity, not in the state, so a manoeuvre writes them on entry and Steer reads the
 * orientation back each frame.
 */
#include "game/battle/flight/ai/ai_move_state_beta.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

#include <cmath>
#include <vector>

namespace Zarn {

namespace {

// Degrees in the horizontal plane: 0 along +z, 90 along +x; the height part is ignored.
float YawOf(engine::Vector3 direction) {
    return std::atan2(direction.x, direction.z) * engine::Mathf::kRad2Deg;
}

} // namespace

void AIMoveStateBeta::InitMoveState(AIMoveStateType type) {
    msType = type;
    param = CfgDataCollection::GetAIMoveStateParamCfgData()->GetParam(type);
    speedScale = param != nullptr ? param->speedScale : 1.0f;
}

void AIMoveStateBeta::AIEnter(AIEntity& entity) {
    JudgeSpeedUp(entity);
    ResetRotateSpeed(entity);
}

bool AIMoveStateBeta::AIExcute(AIEntity&) {
    return true;
}

void AIMoveStateBeta::AIExit(AIEntity&) {
    isSpeedUp = false;
    speedScale = 1.0f;
}

// Overwrites the scale that InitMoveState took from the row: the boost holds only for the
// crossings, at any level, and for rows that open the distance. From middle distance those need
// level 4 or lower, from near level 2 to 4, so a level 1 pilot speeds up in the first case but not
// in the second.
void AIMoveStateBeta::JudgeSpeedUp(const AIEntity& entity) {
    if (param == nullptr)
        return;
    isSpeedUp = false;
    speedScale = 1.0f;
    const std::int32_t level = entity.intelligent();
    const bool cross = msType == AIMoveStateType::etc_leftCross || msType == AIMoveStateType::etc_rightCross;
    const bool opening = param->trend == AIMoveStateParam::TREND_FAR &&
                         ((param->disFlag == AIMoveStateParam::DIS_FLAG_MID && level <= 4) ||
                          (param->disFlag == AIMoveStateParam::DIS_FLAG_NEAR && level >= 2 && level <= 4));
    if (cross || opening) {
        isSpeedUp = true;
        speedScale = param->speedScale;
    }
}

// With a searchRotateSpeed of 40 and an agilityScale of 0.5 a dynamic pilot turns at 20; the
// others use otherRotateSpeed whatever the row says.
void AIMoveStateBeta::ResetRotateSpeed(const AIEntity& entity) {
    rotateSpeed = param != nullptr && entity.dynamicAgility ? entity.searchRotateSpeed * param->agilityScale
                                                            : entity.otherRotateSpeed;
}

void AIMoveStateBeta::Steer(AIEntity& entity) const {
    AIUtilities::setRotateDirection_new2(entity, entity.lastRunAwayQuaternion, rotateSpeed);
}

void AIMoveStateBeta::SwitchState(AIEntity& entity) {
    const float sqrDistance = AIUtilities::GetSqrDisToTarget(entity);
    const std::int32_t sector = DetectTargetArea(entity);
    const float height = AIUtilities::GetHeight(entity);
    std::vector<AIMoveStateType> ignore;
    if (!AIUtilities::IsFaceTarget(entity))
        ignore = {AIMoveStateType::etc_leftCross, AIMoveStateType::etc_rightCross};
    const auto table = CfgDataCollection::GetAIMoveStateParamCfgData();
    // When no row fits, the current manoeuvre simply stays; a timed one has already run out and so
    // draws again on the next frame.
    if (const AIMoveStateParam* row = table->GetParamWithout(ignore, entity.intelligent(), sqrDistance, sector, height))
        entity.getFSM().ChangeMoveToState(row->msType);
}

std::int32_t AIMoveStateBeta::DetectTargetArea(const AIEntity& entity) {
    const engine::GameObject* own = entity.AIObj.Get();
    return DetectTargetArea(own != nullptr ? &own->GetTransform() : nullptr, AIUtilities::Target(entity));
}

std::int32_t AIMoveStateBeta::DetectTargetArea(const engine::Transform* own, const engine::Transform* target) {
    if (own == nullptr || target == nullptr)
        return 0;
    // Both vectors are flattened so that a difference in height or a climbing target does not
    // shift the sector.
    engine::Vector3 offset = own->GetPosition() - target->GetPosition();
    offset.y = 0.0f;
    engine::Vector3 heading = target->Forward();
    heading.y = 0.0f;
    const float angle = engine::Vector3::Angle(heading, offset);
    const int band = angle < 45.0f ? 0 : angle < 90.0f ? 1 : angle < 135.0f ? 2 : 3;
    // With the target heading along +z, a plane 100 to its right and 50 ahead is at about 63
    // degrees, band 1, sector 2; the same place on the left gives 7. A dot product of zero counts
    // as left, so straight behind is 5.
    if (engine::Vector3::Dot(offset, target->Right()) > 0.0f)
        return 1 + band;
    return 8 - band;
}

bool AIMoveStateBeta::isBackOfTarget(const AIEntity& entity) {
    return AIUtilities::isBackOfTarget(entity);
}

engine::Quaternion AIMoveStateBeta::GetRotationByMoveStateType(const AIEntity& entity) const {
    const engine::Transform* target = AIUtilities::Target(entity);
    const engine::GameObject* own = entity.AIObj.Get();
    if (param == nullptr || target == nullptr || own == nullptr)
        return engine::Quaternion::Identity();
    // The base heading is either the line from the target out to this plane or the target's own
    // heading. A plane due +x of its target gets 90 from the first; a row offset of 30 then makes
    // 120.
    const float yaw = param->rotFlag == 1 ? YawOf(own->GetTransform().GetPosition() - target->GetPosition())
                                          : YawOf(target->Forward());
    const engine::Vector3 offset = param->relFlag == 1 && isBackOfTarget(entity) ? param->rotAtBak : param->rotAtFwd;
    // Pitch comes last so that it tilts about the already turned wing axis; the other order would
    // bring roll into the result.
    return engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Quaternion::Euler(0.0f, offset.y, 0.0f) *
           engine::Quaternion::Euler(offset.x, 0.0f, 0.0f);
}

float AIMoveStateGen::GetRandomSustainTime() const {
    // A duration of 0 ends the manoeuvre as soon as the clock moves past its entry time.
    if (param == nullptr || param->sustains.empty())
        return 0.0f;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(param->sustains.size()));
    return param->sustains[static_cast<std::size_t>(index)];
}

void AIMoveStateGen::AIEnter(AIEntity& entity) {
    JudgeSpeedUp(entity);
    ResetRotateSpeed(entity);
    sustainTime = GetRandomSustainTime() *
                  CfgDataCollection::GetAIMoveStateParamCfgData()->GetAiSustainScale(entity.intelligent());
    entity.lastEnterStateTime = AIUtilities::Now();
    // Taken once, so the plane keeps this course even if the target turns meanwhile.
    entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
}

bool AIMoveStateGen::AIExcute(AIEntity& entity) {
    // The search comes first and returns at once, so this state no longer steers in the frame in
    // which it hands over.
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    if (AIUtilities::Now() > entity.lastEnterStateTime + sustainTime)
        SwitchState(entity);
    Steer(entity);
    return true;
}

} // namespace Zarn
