#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <cstdint>

namespace Zarn {

enum class KeepBalanceState : std::uint8_t { None = 0, Prepare = 1, Running = 2 };

/// Rolls the player's plane back to level flight when the player eases off the stick. It looks
/// only every tenth frame, waits two frames before it acts, and then levels at a rate that falls
/// with the roll left; it leaves planes alone whose nose points nearly straight up or down.
class PlayerBalanceKeeper {
public:
    static constexpr float thresholdUpAngle = 5.0f;
    static constexpr float thresholdDownAngle = 0.1f;
    static constexpr float thresholdAccelerationX = 0.25f;
    static constexpr float thresholdAccelerationY = 0.15f;
    static constexpr int kDetectEveryFrames = 10;
    static constexpr float kNearVertical = 45.0f;

    explicit PlayerBalanceKeeper(engine::GameObject& plane);

    void AutoKeepBalance(float ax, float ay, float az);
    bool NeedAdjustBalance(float ax, float ay, float az);
    float CalcRotateSpeedToKeepBalance(float roll) const;

    KeepBalanceState State() const { return kbState; }

private:
    engine::Ref<engine::GameObject> thisTransform;
    KeepBalanceState kbState = KeepBalanceState::None;
    int detectBalanceFrameIdx = 0;
    float rotateSpeedToKeepBalance = 0.0f;
    engine::Vector3 lastDetectBalanceAccele;

    float RollAngle() const;
};

} // namespace Zarn
