#pragma once

#include "game/core/data/int_value_range.h"

#include <string>
#include <string_view>

namespace ZarnGUI {

/// A chest's amount range as its pages show it: both ends with the page's separator between them
/// ("40~80"), or the one number when the chest always holds the same amount.
std::string AmountRangeText(const Zarn::IntValueRange& range, std::string_view separator);

} // namespace ZarnGUI
