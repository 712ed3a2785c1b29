#pragma once

#include <cstdint>

namespace Zarn {

/// Number conversions for Lua scripts, which have one number type and need an explicit width when
/// they call into typed code. A script patch may replace any of them.
class CastHelper {
public:
    static float PassFloat(float val);
    static std::int32_t PassInt(std::int32_t val);
    static double PassDouble(double val);
    /// Toward zero; NaN gives 0 and values beyond the 32-bit range the nearest limit.
    static std::int32_t Float2Int(float val);
    static std::int32_t Double2Int(double val);
    /// The nearest float.
    static float Int2Float(std::int32_t val);
    static double Int2Double(std::int32_t val);
};

} // namespace Zarn
