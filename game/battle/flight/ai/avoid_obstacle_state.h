#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

/// Keeps the plane out of the ground, the sea and other units: every half second six short
/// rays probe ahead, above, below and to the sides, and any hit sends the plane climbing. After
/// the last hit it flies straight on for 6 seconds before it picks a new manoeuvre. The rays
/// pass through the pilot's own plane.
class AvoidObstacleState : public State {
public:
    static constexpr float rotateSpeed = 45.0f;
    static constexpr float raycastDistance = 500.0f;
    static constexpr float detectObstacleIntervalTime = 0.5f;

    void AIEnter(AIEntity& entity) override;
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    /// World up when a probe hits something other than the own plane, else the plane's forward.
    static engine::Vector3 EscapeDirection(const AIEntity& entity);

private:
    float lastDetectTime = -1.0e9f;
    engine::Vector3 targetDir;
    engine::Quaternion targetRot = engine::Quaternion::Identity();
    bool isFindObstacle = false;
    bool isAvoiding = false;
    bool sustainAfterAvoiding = false;
    float sustainAfterAvoidingTo = 0.0f;

    void Steer(AIEntity& entity);
};

} // namespace Zarn
