#include "game/core/data/int_value_range.h"

#include <fmt/format.h>

namespace Zarn {

IntValueRange::IntValueRange(int min, int max) : min(min), max(max) {}

void IntValueRange::SetRange(int min, int max) {
    this->min = min;
    this->max = max;
}

std::string IntValueRange::ToString() const {
    return fmt::format("[IntValueRange: min={}, max={}]", min, max);
}

} // namespace Zarn
