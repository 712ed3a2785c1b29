#pragma once

#include "game/battle/flight/ai/ai_aerobatic_state.h"

namespace Zarn {

/// The evasive aerobatics of robot and boss pilots: they roll away from a missile that comes at
/// them from ahead within 900, and keep their guns on the target while they roll.
class AIAerobaticStateRobot : public AIAerobaticState {
public:
    void AIEnter(AIEntity&) override {}
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    static void JudgeMissileFire(AIEntity& entity);
    static void StartAerobatic(AIEntity& entity);
    static void CannonFireRotate(AIEntity& entity);
    static void DoAerobaticMove(AIEntity& entity);
};

} // namespace Zarn
