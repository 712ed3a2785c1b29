#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/ai/ai_ms_near.h"

namespace Zarn {

/// The near circle: for 8 seconds the plane flies round six way points on a horizontal circle
/// between itself and its target (counter-clockwise seen from above for the left circle), then
/// for 8 seconds holds its row's orientation. The right circle mirrors it.
class AIMs_near_leftCircle : public AIMs_near {
public:
    static constexpr float STEP_ONE_SUSTAIN = 8.0f;
    static constexpr float STEP_TWO_SUSTAIN = 8.0f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}
    virtual void ResetDirection(AIEntity& entity);

protected:
    bool isStepTwoStart = false;
    float nearStepTwoChangeTime = 2.5f;
    float stepTwoStartTime = 0.0f;
    float stepTwoStartChangeTime = 0.0f;
    float pickNextWaypointDistance = 22500.0f;
    float changeRotateTime = 0.3f;

    void getCirclePoints(AIEntity& entity) const;
    engine::Vector3 getDestPosition(const AIEntity& entity) const;
    void updateIndex(AIEntity& entity) const;
};

/// The near circle turning clockwise.
class AIMs_near_rightCircle : public AIMs_near_leftCircle {
public:
    void ResetDirection(AIEntity& entity) override;
};

} // namespace Zarn
