#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// Finiteness guards for the positions and rotations handed to battle units: a value with an
/// infinite or not-a-number component would poison every later step.
class VectorUtils {
public:
    static bool IsValid(engine::Vector2 v);
    static bool IsValid(engine::Vector3 v);
    static bool IsValid(engine::Vector4 v);
    static bool IsValid(engine::Quaternion q);
};

} // namespace Zarn
