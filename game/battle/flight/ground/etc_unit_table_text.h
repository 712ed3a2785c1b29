#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// How the ground units' level tables read their file: one JSON object whose keys are levels
/// written as decimal integers. A text that is no object, or a key that is no integer, throws
/// before any row reaches the caller's table, so a failed load leaves the old rows in place.
class EtcUnitTableText {
public:
    /// Calls `row` for each member in file order; members whose value is no object are skipped.
    static void ForEachLevel(const std::optional<std::string>& text, const char* file,
                             const std::function<void(std::int32_t, const engine::ValueDict&)>& row);
};

} // namespace Zarn
