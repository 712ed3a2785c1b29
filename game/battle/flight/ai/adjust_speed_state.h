#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_state.h"

namespace Zarn {

class UnitManager;

/// Sets the plane's speed every frame, smoothing toward a target speed: full speed to get away
/// from a target close behind, slow to stay behind one close ahead, full speed to keep up with a
/// boosting player, the manoeuvre's own factor while it speeds up, else cruise. It never claims
/// the frame.
class AdjustSpeedState : public State {
public:
    static inline float closeDistance = 40000.0f;

    void AIEnter(AIEntity&) override {}
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

private:
    engine::Ref<engine::Transform> preTarget;
    engine::Ref<UnitManager> preUnitManager;
};

} // namespace Zarn
