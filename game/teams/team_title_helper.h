#pragma once

#include <cstdint>

namespace Zarn {

/// The promotion ladder of a team: teammate, deputy commander, commander. The diplomat's title
/// stands beside it and is neither promoted nor demoted; asking for a step off the ladder is an
/// error of the caller.
class TeamTitleHelper {
public:
    /// The title one step up; throws for the commander and for no title.
    static std::int32_t GetPromoteTitle(std::int32_t titleEnum);
    /// The title one step down; throws for a teammate and for no title.
    static std::int32_t GetDeomoteTitle(std::int32_t titleEnum);
};

} // namespace Zarn
