#pragma once

#include "engine/math/vector.h"
#include "game/battle/ai/ai_move_state_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One row of the manoeuvre table: where the manoeuvre may be drawn (the plane's height, its
/// distance to the target and its sector around it), how it flies (speed and turn factors, the
/// pitch and yaw it holds relative to the target, its durations) and its mirror image.
struct AIMoveStateParam {
    static constexpr std::int32_t DIS_FLAG_NEAR = 1;
    static constexpr std::int32_t DIS_FLAG_MID = 2;
    static constexpr std::int32_t DIS_FLAG_FAR = 3;
    static constexpr std::int32_t TREND_DEF = 0;
    static constexpr std::int32_t TREND_NEAR = -1;
    static constexpr std::int32_t TREND_FAR = 1;

    AIMoveStateType msType = AIMoveStateType::unknown;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    float minDis = 0.0f;
    float maxDis = 0.0f;
    std::vector<std::int32_t> area;
    float speedScale = 0.0f;
    float agilityScale = 0.0f;
    std::int32_t disFlag = 0;
    std::int32_t trend = 0;
    std::int32_t rotFlag = 0;
    std::int32_t relFlag = 0;
    engine::Vector3 rotAtFwd;
    engine::Vector3 rotAtBak;
    std::vector<float> sustains;
    AIMoveStateType symStateType = AIMoveStateType::unknown;
    bool keepTrend = false;
    std::int32_t dirFlag = 0;

    bool IsInValidHeight(float height) const;
    /// Takes the squared distance; bounds whose square overflows stay open.
    bool IsInValidDis(float sqrDistance) const;
    /// Sector 0, a row without a list and a list holding 0 accept every sector.
    bool IsInValidArea(std::int32_t area) const;
    std::string ToString() const;
};

} // namespace Zarn
