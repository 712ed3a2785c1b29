#pragma once

#include <cstdint>
#include <vector>

namespace Zarn {

/// How a computer pilot of one AI id behaves: how it searches for targets, how readily it fires,
/// how quickly and how often it answers with an evasive aerobatic, and whether it turns at a
/// doubled rate.
struct AIActionPara {
    std::int32_t aiID = 0;
    /// The pilot's intelligence level, also the key of its adaptive difficulty.
    std::int32_t actionLev = 0;
    float searchDuration = 0.0f;
    /// Candidate waits between target searches; the pilot draws one.
    std::vector<float> searchInterval;
    float fireProb = 0.0f;
    float reactDelay = 0.0f;
    float enterSpecialProb = 0.0f;
    float doubleMissileProb = 0.0f;
    bool dynamicAgility = false;
};

} // namespace Zarn
