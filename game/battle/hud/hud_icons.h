#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// The HUD draws its small icons as glyphs of the icon font, so that they stay sharp at every
/// scale and tint with the text colour. The game names them as sprites; this is the table.
class HudIcons {
public:
    /// The glyph for an icon name, as UTF-8; empty for a name the HUD does not draw.
    static std::string Glyph(std::string_view spriteName);
};

} // namespace Zarn
