#pragma once

#include "engine/base/value.h"
#include "engine/math/vector.h"

#include <string>

namespace Zarn {

/// Readers that scripts use on a hash table handed over from the game: the vector or rotation
/// under a key, zero when the key is missing or holds something else.
class ScriptCustomExport {
public:
    static engine::Vector3 GetVector3(const engine::ValueDict& table, const std::string& key);
    static engine::Vector2 GetVector2(const engine::ValueDict& table, const std::string& key);
    static engine::Quaternion GetQuaternion(const engine::ValueDict& table, const std::string& key);
};

} // namespace Zarn
