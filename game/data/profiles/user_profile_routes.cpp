#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

std::vector<UserProfileRoutes::Entry>& Table() {
    // Built on first use, so that registrations from other files' static objects find it.
    static std::vector<UserProfileRoutes::Entry> table;
    return table;
}

const UserProfileRoutes::Entry* FindEntry(std::string_view key) {
    for (const UserProfileRoutes::Entry& entry : Table()) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

void UserProfileRoutes::Register(std::string key, Route route, std::int32_t weight) {
    // A key routed twice is kept twice, so that `UserProfile::ImportOrderClashes` names it; the
    // first registration is the one that runs.
    Table().push_back(Entry{std::move(key), route, weight});
}

UserProfileRoutes::Route UserProfileRoutes::Find(std::string_view key) {
    const Entry* entry = FindEntry(key);
    return entry != nullptr ? entry->route : nullptr;
}

std::int32_t UserProfileRoutes::Weight(std::string_view key) {
    const Entry* entry = FindEntry(key);
    return entry != nullptr ? entry->weight : 0;
}

std::span<const UserProfileRoutes::Entry> UserProfileRoutes::All() {
    return Table();
}

std::optional<std::string> UserProfileRoutes::TextOf(const engine::Value& value) {
    if (value.IsNone())
        return std::nullopt;
    return value.ToString();
}

} // namespace Zarn
