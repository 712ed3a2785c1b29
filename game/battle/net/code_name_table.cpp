/*
 * Builds a number-to-name table in which the first name listed for a number wins.
 */
#include "game/battle/net/code_name_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Zarn {

CodeNameTable BuildCodeNames(std::initializer_list<std::pair<std::string_view, std::uint8_t>> constants,
                             std::initializer_list<std::string_view> aliases) {
    CodeNameTable names;
    for (const auto& [name, value] : constants) {
        if (!names.contains(value)) {
            names.emplace(value, name);
            continue;
        }
        // Only the later name is checked, so an alias listed before its main name takes the number
        // and the main name throws.
        if (std::find(aliases.begin(), aliases.end(), name) != aliases.end())
            continue;
        throw std::logic_error("ParameterKey 定义的byte值重复 : " + std::string(name) + " " + std::to_string(value));
    }
    return names;
}

} // namespace Zarn
