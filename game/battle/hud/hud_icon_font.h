#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Draws the text on its object in the icon font: the HUD's icons are glyphs, which tint with
/// the text's colour and stay sharp at every size.
class HudIconFont : public engine::Component {
public:
    static constexpr const char* kFontName = "Material Icons";

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
