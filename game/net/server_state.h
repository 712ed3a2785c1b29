#pragma once

#include <cstdint>

namespace Zarn {

/// How a server of the server list is doing.
enum class ServerState : std::int32_t {
    Fluent = 0,
    Maintain = 1,
};

} // namespace Zarn
