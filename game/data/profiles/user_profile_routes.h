#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/profile_mgr.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The reply keys whose value belongs to another profile. A feature registers the keys of its
/// profiles from a file of its own folder with a `UserProfileRoute` at namespace scope; the user
/// profile treats a routed key as one of its write-only properties.
class UserProfileRoutes {
public:
    using Route = void (*)(const engine::Value& value);
    struct Entry {
        std::string key;
        Route route = nullptr;
        /// The key's place in the import order (`UserProfile::ImportPriority`); 0 for most.
        std::int32_t weight = 0;
    };

    static void Register(std::string key, Route route, std::int32_t weight);
    /// The route of a reply key, or null when the key is not routed.
    static Route Find(std::string_view key);
    /// The registered weight of a routed key; 0 for any other key.
    static std::int32_t Weight(std::string_view key);
    /// Every registration, in the order the program made them.
    static std::span<const Entry> All();

    /// A reply value as the text a profile parses; a JSON null is no text at all.
    static std::optional<std::string> TextOf(const engine::Value& value);
    /// The route of a profile that loads its whole JSON text: `LoadProfile` of the one T.
    template <typename T>
    static void LoadJson(const engine::Value& value) {
        ProfileMgr::Get<T>()->LoadProfile(TextOf(value));
    }
};

/// Routes one reply key to a profile when the program starts.
struct UserProfileRoute {
    UserProfileRoute(std::string key, UserProfileRoutes::Route route, std::int32_t weight = 0) {
        UserProfileRoutes::Register(std::move(key), route, weight);
    }
};

} // namespace Zarn
