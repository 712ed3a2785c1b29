/*
 * Renders an aerobatic command as readable text.
 */
#include "game/battle/flight/ai/ai_aerobatic_cmd.h"

#include <fmt/format.h>

namespace Zarn {

std::string AIAerobaticCmd::ToString() const {
    static constexpr const char* kNames[] = {"top", "left", "right", "back", "rapidBack", "none"};
    // The names follow the enum's order; a negative value wraps to a huge index and so prints as
    // none.
    const auto index = static_cast<std::size_t>(command);
    return fmt::format("[AIAerobaticType: command={0}, prop={1}]", index < 6 ? kNames[index] : "none", prop);
}

} // namespace Zarn
