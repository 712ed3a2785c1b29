#pragma once

#include "engine/math/rect.h"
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
/// object. A control saved where the player's plane shows on a screen of another shape steps up
/// clear of the plane. The second objective's chip, which no layout names, stands under the
/// first wherever that one is placed, so the two keep one inset on every shape.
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
    /// Where the second objective's chip stands from the first's place, at the first's scale:
    /// under it, left edges in line, a gap of 8 between them.
    static constexpr engine::Vector2 kSecondChipOffset{24.0f, -118.0f};

    /// What a very wide screen adds to a control's saved place, in battle.
    static engine::Vector2 GetItemRealOffset(std::string_view name, float aspect);

    /// The middle of the screen where the chase camera shows the player's plane and its reticle,
    /// in pixels of a screen of that size.
    static engine::Rect PlaneZone(float width, float height);
    /// How far up, in pixels, a control's screen box must move to stand clear above the plane's
    /// zone (0 when it stands clear already), keeping it on the screen: a control moved into open
    /// sky on a wider screen can land on the plane on a narrower one.
    static float LiftClearOfPlane(const engine::Rect& box, float width, float height);

protected:
    void OnEnabled() override { Setup(); }
    /// A window given another shape places the controls again for it.
    void OnLateFrame() override;

private:
    void FollowFirstChip();

    int _placedWidth = 0;
    int _placedHeight = 0;
};

} // namespace Zarn
