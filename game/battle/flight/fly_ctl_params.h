#pragma once

#include "engine/math/animation_curve.h"
#include "game/core/math/easing_utils.h"

namespace Zarn {

using EaseType = EasingUtils::EaseType;

/// How fast one smoothed quantity of the flight may approach its target: the rate of the quick
/// final approach and the range of smoothing times, shortest when far off or long under way.
struct AccDecParams {
    float VProS = 0.0f;
    float accTimeMin = 0.0f;
    float accTimeMax = 0.0f;
    EaseType accTimeEaseType = EaseType::easeOutCubic;
};

/// The time constants that shape the player's flight: turn rates, the model's lean into the turn,
/// the chase camera's sideways offset and the easing of speed changes. The defaults fly a plane
/// well on their own; "flycontrolparam" tunes them at the start of each life.
struct FlyCtlParams {
    FlyCtlParams();

    /// Response of the model's lean to the input's progress.
    engine::AnimationCurve SX;
    float maxAngleX = 14.0f;
    float zoomCameraX = 2.9f;
    float zoomCamereXContinusAccPro = 0.1f;
    float modelMaxRotateY = 3.0f;
    float modelRotYTimeMin = 0.1f;
    float modelRotYTimeMax = 0.11f;
    float modelRotYTimeMainPro = 0.1f;
    EaseType modelRotYTimeEaseType = EaseType::easeOutCubic;
    float gravityMoveVProS = 0.06f;
    float gravityMoveAccTimeMin = 0.06f;
    float gravityMoveAccTimeMax = 0.2f;
    EaseType gravityMoveAccTimeEaseType = EaseType::easeOutCubic;
    float modelRotZMul = 1.1f;
    float modelRotZVProS = 1.0f / 30.0f;
    float modelRotZAccTimeMin = 0.06f;
    float modelRotZAccTimeMax = 0.2f;
    EaseType modelRotZAccTimeEaseType = EaseType::easeOutCubic;
    EaseType modelRotateValueZEaseType = EaseType::easeOutCubic;
    EaseType speedControlUpEaseType = EaseType::easeOutSine;
    EaseType speedControlUpRetEaseType = EaseType::easeOutQuad;
    EaseType speedControlDownEaseType = EaseType::easeOutCubic;
    float speedControlExceedTimePro = 0.25f;

    AccDecParams GravityMove() const {
        return {gravityMoveVProS, gravityMoveAccTimeMin, gravityMoveAccTimeMax, gravityMoveAccTimeEaseType};
    }
    AccDecParams ModelRotZ() const {
        return {modelRotZVProS, modelRotZAccTimeMin, modelRotZAccTimeMax, modelRotZAccTimeEaseType};
    }

    /// The linear response from (0, 0) to (1, 1) that `SX` starts with.
    static engine::AnimationCurve LinearCurve();
};

} // namespace Zarn
