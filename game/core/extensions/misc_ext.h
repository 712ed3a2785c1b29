#pragma once

#include "engine/base/value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Text helpers for Lua scripts, which lack a one-character type and the composite formatter.
/// A script patch may replace any of them.
class MiscExt {
public:
    /// `str` split at every occurrence of the one character `separator`, empty parts kept. A
    /// separator of another length throws `FormatError`, a missing one `ArgumentError`.
    static std::vector<std::string> Split(std::string_view str, std::optional<std::string_view> separator);
    // PENDING(engine/scene): IsNull and IsNullObject, true for a missing or destroyed scene object.
    /// Composite formatting of `str` with `obj`; a bad format or index throws `FormatError`.
    static std::string StringFormat(std::string_view str, std::span<const engine::Value> obj);
};

} // namespace Zarn
