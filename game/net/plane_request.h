#pragma once

#include "engine/base/value.h"

#include <string>
#include <vector>

namespace Zarn {

/// One request of the game server's plane services as the request client sends it: the method,
/// a service and a method joined by ':', and the positional arguments, to which the client appends
/// the player's id. The profiles build them; the reply's record keys bring the new state.
struct PlaneRequest {
    std::string Method;
    std::vector<engine::Value> Params;
};

} // namespace Zarn
