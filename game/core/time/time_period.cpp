/*
 * Formats an opening window as text, showing both offsets as plain second counts.
 */
#include "game/core/time/time_period.h"

#include "engine/base/formatter.h"

namespace Zarn {

std::string TimePeriod::ToString() const {
    return engine::Format("[TimePeriod: openOffset={0}, closeOffset={1}]", openOffset, closeOffset);
}

} // namespace Zarn
