#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// A blinking light: the renderers of its object and its children show for `onSeconds` out of
/// every `period` seconds of game time, starting `phase` seconds into the cycle. A light that
/// blinks is no solid part of the plane, so the hangar does not make it an occluder.
class FlashingController : public engine::Component {
public:
    float period = 1.2f;
    float onSeconds = 0.12f;
    float phase = 0.0f;

    /// Whether the light shows at a moment of game time.
    bool IsLitAt(double time) const;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Show(bool lit);

    bool _lit = true;
};

} // namespace Zarn
