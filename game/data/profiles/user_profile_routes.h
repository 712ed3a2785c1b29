#pragma once

#include "engine/base/value.h"

#include <string_view>

namespace Zarn {

/// The reply keys whose value belongs to another profile. Each feature adds its key here when
/// its profile exists; the user profile treats a routed key as one of its write-only properties.
class UserProfileRoutes {
public:
    using Route = void (*)(const engine::Value& value);

    /// The route of a reply key, or null when the key is not routed.
    static Route Find(std::string_view key);
};

} // namespace Zarn
