#pragma once

#include "engine/base/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

/// What the engine knows of one enumeration: its name and its members. Reflection registers
/// every enumeration of the game here, so that values can be written and read by member name.
struct EnumTypeInfo {
    std::string name;
    ValueType underlying = ValueType::Int32;
    std::vector<std::pair<std::string, std::int64_t>> members;
    /// A flags enumeration writes a combined value as its member names joined by ", ".
    bool flags = false;
};

/// The registry of enumerations, keyed by their C++ type.
class EnumTypes {
public:
    static void Register(std::type_index type, EnumTypeInfo info);
    template <typename E>
    static void Register(std::string name, std::vector<std::pair<std::string, std::int64_t>> members,
                         bool flags = false) {
        Register(typeid(E), EnumTypeInfo{std::move(name), detail::IntegerType<std::underlying_type_t<E>>(),
                                         std::move(members), flags});
    }
    /// The registered information, or null.
    static const EnumTypeInfo* Find(std::type_index type);

    /// The member name of a value; a flags value joins its members' names with ", "; a value no
    /// member names (or an unregistered type) is written as its integer.
    static std::string NameOf(const EnumValue& value);
    /// Parses a member name, several names joined by "," (their values or-ed together), or an
    /// integer text (taken even when no member has it); white space around each part is allowed.
    static std::optional<std::int64_t> Parse(std::type_index type, std::string_view text, bool ignoreCase);
    /// The enumeration value of `type` with the integer `value`.
    static EnumValue Make(std::type_index type, std::int64_t value);
};

} // namespace engine
