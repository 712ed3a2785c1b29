/*
 * Writes the ends as plain decimal numbers in the order given, without sorting them or grouping
 * digits.
 */
#include "game/chests/pages/amount_range_text.h"

namespace ZarnGUI {

std::string AmountRangeText(const Zarn::IntValueRange& range, std::string_view separator) {
    if (range.min == range.max)
        return std::to_string(range.min);
    return std::to_string(range.min) + std::string(separator) + std::to_string(range.max);
}

} // namespace ZarnGUI
