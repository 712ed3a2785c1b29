#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Zarn::Inspector {

/// The named colours an inspector marker may tint a member with.
enum class AttributeColor : std::int32_t {
    Red = 0,
    Pink = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Violet = 6,
    White = 7,
    Cyan = 8,
    Magenta = 9,
    Gray = 10,
    None = 11,
};

/// When a marked member or button may be used.
enum class InspectorDiplayMode : std::int32_t {
    AlwaysEnabled = 0,
    EnabledInPlayMode = 1,
    DisabledInPlayMode = 2,
};

/// The marker library's own helpers; not the game's `Zarn::Utils`.
class Utils {
public:
    /// The tint of a named colour; white for a value outside the enumeration.
    static engine::Color GetColor(AttributeColor color);
};

} // namespace Zarn::Inspector
