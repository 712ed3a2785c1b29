#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <string_view>

namespace Zarn::Realtime {

/// Map helpers of the realtime channel.
class DictionaryEngine {
public:
    /// Copies `right` into `left` in `right`'s order (existing keys keep their place).
    static engine::ValueDict& Merge(engine::ValueDict& left, const engine::ValueDict* right);
    /// A nested value by a path of keys joined with "."; throws `IndexError` for a missing key
    /// or a value on the way that is not a map.
    static const engine::Value& Grab(const engine::ValueDict& map, std::string_view path);
    /// The entries whose value is not null, in order.
    static engine::ValueDict Trim(const engine::ValueDict& map);
};

/// Time helpers of the realtime channel.
class DateTimeEngine {
public:
    enum class UnixTimeStampUnit : std::int64_t { Second = 1, Milisecond = 1000 };
    static std::int64_t GetUnixTime();
    /// The local wall-clock time read as if it were UTC.
    static std::int64_t GetSecTime();
};

} // namespace Zarn::Realtime
