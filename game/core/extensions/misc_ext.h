#pragma once

#include "engine/base/value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace Zarn {

/// Text helpers for Lua scripts, which lack a one-character type and the composite formatter.
/// A script patch may replace any of them.
class MiscExt {
public:
    /// `str` split at every occurrence of the one character `separator`, empty parts kept. A
    /// separator of another length throws `FormatError`, a missing one `ArgumentError`.
    static std::vector<std::string> Split(std::string_view str, std::optional<std::string_view> separator);
    /// True for a missing scene object or component, or one that has been destroyed (a script's
    /// handle to a destroyed object arrives as missing).
    static bool IsNull(const engine::Object* o);
    /// The same test, under the name older scripts use.
    static bool IsNullObject(const engine::Object* o);
    /// Composite formatting of `str` with `obj`; a bad format or index throws `FormatError`.
    static std::string StringFormat(std::string_view str, std::span<const engine::Value> obj);
};

} // namespace Zarn
