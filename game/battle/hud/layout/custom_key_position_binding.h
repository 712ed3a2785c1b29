#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

#include <string_view>
#include <vector>

namespace Zarn {

/// Places the battle HUD's controls from the player's saved layout for the control mode flown
/// in battle; the first-flight tutorial always gets the built-in layout. It runs whenever it is
/// switched on and whenever the HUD refreshes its buttons. `Trans` holds the controls, each named
/// like its layout entry; left empty, it is filled with the named controls found below this
/// object.
class CustomKeyPositionBinding : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> Trans;
    /// True in the tutorial's game mode.
    bool UseDefaultLayout = false;

    void Setup();
    /// Screens at least this wide move the corners' controls in.
    static constexpr float kWideAspect = 1.9f;
    /// How far they move, in canvas units.
    static constexpr float kWideInset = 105.0f;

    /// What a very wide screen adds to a control's saved place, in battle.
    static engine::Vector2 GetItemRealOffset(std::string_view name, float aspect);

protected:
    void OnEnabled() override { Setup(); }
};

} // namespace Zarn
