#pragma once

#include "engine/math/vector.h"
#include "game/battle/ai/ai_move_state_param.h"
#include "game/battle/ai/ai_move_state_type.h"
#include "game/battle/flight/ai/ai_state.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace Zarn {

/// The base of every manoeuvre: its type and table row, whether it speeds the plane up and by
/// how much, and its turn rate. It also holds how the next manoeuvre is drawn (by height,
/// distance and the plane's sector around its target) and the orientation a row steers toward.
class AIMoveStateBeta : public State {
public:
    AIMoveStateType MSType() const { return msType; }
    float SpeedScale() const { return speedScale; }
    const AIMoveStateParam* Param() const { return param; }
    bool IsSpeedUp() const { return isSpeedUp; }

    void InitMoveState(AIMoveStateType type);
    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity& entity) override;
    void JudgeSpeedUp(const AIEntity& entity);
    void ResetRotateSpeed(const AIEntity& entity);

    /// Draws the next manoeuvre and changes to it; the crossings only while the target is ahead.
    static void SwitchState(AIEntity& entity);
    static std::int32_t DetectTargetArea(const AIEntity& entity);
    /// 1 to 8, clockwise from ahead of the target's right seen from above; 0 without both.
    static std::int32_t DetectTargetArea(const engine::Transform* own, const engine::Transform* target);
    static bool isBackOfTarget(const AIEntity& entity);
    engine::Quaternion GetRotationByMoveStateType(const AIEntity& entity) const;

protected:
    AIMoveStateType msType = AIMoveStateType::unknown;
    float speedScale = 1.0f;
    bool isSpeedUp = false;
    /// The row lives in the manoeuvre table, which the collection keeps while the battle runs.
    const AIMoveStateParam* param = nullptr;
    float rotateSpeed = 30.0f;

    /// Turns toward the pilot's held orientation at this state's rate.
    void Steer(AIEntity& entity) const;
};

/// The timed manoeuvre: it holds the orientation of its row, fixed when it starts, for a
/// duration drawn from the row, and hands over to the search whenever the pilot may search.
class AIMoveStateGen : public AIMoveStateBeta {
public:
    float GetRandomSustainTime() const;
    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;

protected:
    float sustainTime = 0.0f;
};

} // namespace Zarn
