#pragma once

#include "engine/math/color32.h"

#include <optional>
#include <string_view>

namespace engine {

/// Colours as texts write them: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either
/// case) or one of the usual names ("red", "orange", "lightblue"...). Rich-text colour tags and
/// link colours are read with it.
class HtmlColor {
public:
    static std::optional<Color32> Parse(std::string_view text);
};

} // namespace engine
