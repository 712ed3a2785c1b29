#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// What the team records share in reading: many of their values are JSON texts inside the
/// record, and their rules compare with the server's clock.
class TeamRecord {
public:
    /// The text under a key, to be parsed as JSON; none when the key is absent or null.
    static std::optional<std::string> Text(const engine::ValueDict& record, std::string_view key);
    /// The server's clock in Unix seconds; 0 before there is one.
    static double ServerNow();
};

} // namespace Zarn
