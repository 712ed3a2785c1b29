#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "game/core/base/component_singleton.h"

namespace Zarn {

/// The part of the screen where touches belong to the hangar view: the screen less a padding on
/// each side, so that the bars along the edges keep their own taps. Swipes that switch planes and
/// double taps that open the close-up count only inside it.
class FingerRect : public ComponentSingleton<FingerRect> {
public:
    /// Left, right, top and bottom, in pixels.
    engine::Vector4 Padding{0, 0, 140, 180};
    engine::Rect Rect;

    /// Whether a screen point lies in the area; everywhere when the hangar has no area.
    static bool Contains(engine::Vector2 position);

protected:
    void Construct() override;
    void Release() override {}
};

} // namespace Zarn
