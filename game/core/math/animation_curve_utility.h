#pragma once

#include "engine/math/animation_curve.h"

#include <optional>
#include <string_view>

namespace Zarn {

/// Builds animation curves from the JSON texts that configuration tables hold them in: an array
/// of objects with "time", "value", "inTangent" and "outTangent", as numbers or numeric texts.
class AnimationCurveUtility {
public:
    /// Nothing unless `json` is a JSON array. Elements that are not objects, or whose members do
    /// not parse as numbers, are skipped. A member that is missing or null when it is reached
    /// (they are read in the order time, value, outTangent, inTangent, and reading stops at the
    /// first that does not parse) throws, since the table that holds it is broken.
    static std::optional<engine::AnimationCurve> FromJson(std::string_view json);
};

} // namespace Zarn
