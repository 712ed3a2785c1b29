/*
 * Builds a trimmed, upper-case copy of the marker's plane name and leaves the field itself
 * unchanged.
 */
#include "game/battle/flight/ai/ai_position_tool.h"

#include <algorithm>
#include <cctype>

namespace Zarn {

std::string AIPositionTool::PlaneName() const {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(planeName.begin(), planeName.end(), space);
    auto last = std::find_if_not(planeName.rbegin(), planeName.rend(), space).base();
    // For an empty or all-blank name first is the end and last the beginning, so the result is
    // empty.
    std::string name = first < last ? std::string(first, last) : std::string();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

} // namespace Zarn
