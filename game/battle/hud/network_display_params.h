#pragma once

#include <cstdint>

namespace Zarn {

/// The network readout's thresholds, shared by the HUD's ping display and the target frames'
/// slow-network marks.
struct NetworkDisplayParams {
    static constexpr std::int32_t PlayAnimationBasePing = 300;
    static constexpr std::int32_t PlayAnimationDiffPing = 50;
    static constexpr std::int32_t MaxShowPing = 600;
    static constexpr const char* MaxShowPingStr = "600+";
    static constexpr std::int32_t WorsePing = 300;
    static constexpr std::int32_t WorstPing = 600;
    static constexpr float PeakFlagDuration = 3.0f;
    static constexpr std::int32_t kNotInRoom = 3;

    /// 0 good, 1 worse, 2 worst for a round trip in milliseconds.
    static constexpr std::int32_t StateOf(std::int32_t ping) {
        return ping <= WorsePing ? 0 : ping <= WorstPing ? 1 : 2;
    }
};

} // namespace Zarn
