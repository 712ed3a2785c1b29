/*
 * Converts activity types to text and back through the engine's runtime enum table, so names,
 * parsing and the membership test all rest on what is registered there for the type.
 */
#include "game/activities/activity_type.h"

#include "engine/base/enum_types.h"

#include <typeinfo>

namespace Zarn {

std::string ActivityTypeName(ActivityType type) {
    return engine::EnumTypes::NameOf(
        engine::EnumTypes::Make(typeid(ActivityType), static_cast<std::int64_t>(static_cast<std::int32_t>(type))));
}

std::optional<ActivityType> ActivityTypeOf(std::string_view text) {
    const auto value = engine::EnumTypes::Parse(typeid(ActivityType), text, false);
    // A value that parses must also be a member: "150" may be read as a number but gives none.
    if (!value || !IsActivityTypeMember(static_cast<std::int32_t>(*value)))
        return std::nullopt;
    return static_cast<ActivityType>(*value);
}

bool IsActivityTypeMember(std::int32_t value) {
    const engine::EnumTypeInfo* info = engine::EnumTypes::Find(typeid(ActivityType));
    // Without a registration no value counts as a member, so ActivityTypeOf gives none for every
    // text.
    if (info == nullptr)
        return false;
    for (const auto& member : info->members) {
        if (member.second == value)
            return true;
    }
    return false;
}

} // namespace Zarn
