/*
 * Passes numbers through or converts them between widths, with both narrowing conversions sharing
 * one saturating helper.
 */
#include "game/core/extensions/cast_helper.h"

#include <cmath>
#include <limits>

namespace Zarn {
namespace {

std::int32_t Truncate(double val) {
    // This test must come first: `fmax` ignores a NaN operand, so NaN would otherwise turn into
    // the lowest integer.
    if (std::isnan(val))
        return 0;
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // Limiting comes before the cast because casting an out-of-range double is undefined. So -2.9
    // gives -2 and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(val, kLow), kHigh)));
}

} // namespace

float CastHelper::PassFloat(float val) {
    return val;
}

std::int32_t CastHelper::PassInt(std::int32_t val) {
    return val;
}

double CastHelper::PassDouble(double val) {
    return val;
}

std::int32_t CastHelper::Float2Int(float val) {
    return Truncate(val);
}

std::int32_t CastHelper::Double2Int(double val) {
    return Truncate(val);
}

float CastHelper::Int2Float(std::int32_t val) {
    return static_cast<float>(val);
}

double CastHelper::Int2Double(std::int32_t val) {
    return val;
}

} // namespace Zarn
