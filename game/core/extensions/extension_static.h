#pragma once

#include "engine/base/value.h"

#include <span>
#include <string>
#include <string_view>

namespace Zarn {

/// Composite formatting for Lua scripts, in a class that script patches leave alone.
class Extensionstatic {
public:
    /// A bad format or an index beyond `obj` throws `FormatError`.
    static std::string StringFormat(std::string_view str, std::span<const engine::Value> obj);
};

} // namespace Zarn
