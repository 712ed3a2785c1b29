#pragma once

#include <cstdint>

namespace Zarn {

/// A member's rank in a team; the numbers order the ranks and name their texts ("TeamTitle30").
enum class TeamTitleEnum : std::int32_t {
    TITLE_NULL = 0,
    TITLE_TEAMMATE = 10,
    Diplomats = 15,
    TITLE_DEPUTYCOMMANDER = 20,
    TITLE_COMMANDER = 30,
};

} // namespace Zarn
