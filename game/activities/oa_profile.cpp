/*
 * Keeps one list of loaders sorted by their order and, when a reply arrives, hands each loader its
 * own member of the parsed object. Registration must come before Load, which walks whatever the
 * list holds then.
 */
#include "game/activities/oa_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <algorithm>

namespace Zarn {
namespace {

// The function-local static is built on first use, so members registered by namespace-scope
// objects find it ready whatever the initialisation order.
std::vector<OAProfile::Member>& Registry() {
    static std::vector<OAProfile::Member> members;
    return members;
}

} // namespace

void OAProfile::Register(std::int32_t order, std::string key, Loader loader) {
    auto& members = Registry();
    // An equal order goes behind those already there.
    const auto at = std::upper_bound(members.begin(), members.end(), order,
                                     [](std::int32_t value, const Member& member) { return value < member.order; });
    members.insert(at, Member{order, std::move(key), loader});
}

const std::vector<OAProfile::Member>& OAProfile::Members() {
    return Registry();
}

std::vector<std::string> OAProfile::MemberKeys() {
    std::vector<std::string> keys;
    for (const Member& member : Registry())
        keys.push_back(member.key);
    return keys;
}

void OAProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto object = ParseOrNone(jsonContent).AsDict();
    // Text that yields no object calls no loader.
    if (object == nullptr)
        return;
    try {
        for (const Member& member : Registry())
            member.loader(object->Find(member.key));
    } catch (const std::exception&) {
        // The fan-out ends at a fault; the records loaded before it stay.
    }
}

} // namespace Zarn
