/*
 * Stores both ends as given, without ordering them: SetRange(5, 2) leaves min at 5 and max at 2.
 */
#include "game/core/data/int_value_range.h"

#include "engine/base/formatter.h"

namespace Zarn {

IntValueRange::IntValueRange(int min, int max) : min(min), max(max) {}

void IntValueRange::SetRange(int min, int max) {
    this->min = min;
    this->max = max;
}

std::string IntValueRange::ToString() const {
    return engine::Format("[IntValueRange: min={0}, max={1}]", min, max);
}

} // namespace Zarn
