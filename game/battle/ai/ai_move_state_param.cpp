/*
 * Decides whether a plane's height, squared distance and sector fit one manoeuvre row, and prints
 * a row for logs. The three tests are independent, and the weighted draw of the manoeuvre table
 * asks for all of them.
 */
#include "game/battle/ai/ai_move_state_param.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Zarn {

namespace {

constexpr float kMax = std::numeric_limits<float>::max();

std::string Join(const auto& list) {
    std::string text;
    for (const auto& item : list)
        text += (text.empty() ? "" : ",") + fmt::format("{}", item);
    return text;
}

} // namespace

// Both ends belong to the range, so a row left at its defaults of 0 and 0 accepts only height 0.
bool AIMoveStateParam::IsInValidHeight(float height) const {
    return minHeight <= height && height <= maxHeight;
}

bool AIMoveStateParam::IsInValidDis(float sqrDistance) const {
    // The bounds are squared to match the argument: 300 and 800 become 90000 and 640000, so a
    // distance of 500, passed as 250000, fits.
    float low = minDis * minDis;
    float high = maxDis * maxDis;
    // An open lower bound of -kMax squares to positive infinity, which would refuse every finite
    // distance; it is turned back into -kMax.
    if (std::isinf(low))
        low = -kMax;
    if (std::isinf(high))
        high = kMax;
    return low <= sqrDistance && sqrDistance <= high;
}

bool AIMoveStateParam::IsInValidArea(std::int32_t sector) const {
    if (sector == 0 || area.empty())
        return true;
    return std::ranges::find(area, sector) != area.end() || std::ranges::find(area, 0) != area.end();
}

std::string AIMoveStateParam::ToString() const {
    // Placeholders are numbered, so a new field needs its argument at the matching position.
    return fmt::format("[AIMoveStateParam: msType={0}, minHeight={1}, maxHeight={2}, minDis={3}, maxDis={4}, "
                       "area={5}, speedScale={6}, agilityScale={7}, disFlag={8}, trend={9}, rotFlag={10}, "
                       "relFlag={11}, rotAtFwd={12}, rotAtBak={13}, sustains={14}, symStateType={15}, "
                       "keepTrend={16}, dirFlag={17}]",
                       AIMoveStateTypeName(msType), minHeight, maxHeight, minDis, maxDis, Join(area), speedScale,
                       agilityScale, disFlag, trend, rotFlag, relFlag,
                       fmt::format("({}, {}, {})", rotAtFwd.x, rotAtFwd.y, rotAtFwd.z),
                       fmt::format("({}, {}, {})", rotAtBak.x, rotAtBak.y, rotAtBak.z), Join(sustains),
                       AIMoveStateTypeName(symStateType), keepTrend, dirFlag);
}

} // namespace Zarn
