#pragma once

#include "engine/base/value.h"

#include <string>
#include <vector>

namespace Zarn {

/// One game-server request: the method ("Service:Method") and its positional arguments, to which
/// the request client appends the player's user id.
struct JsonRPCParam {
    std::string Method;
    std::vector<engine::Value> Values;
};

} // namespace Zarn
