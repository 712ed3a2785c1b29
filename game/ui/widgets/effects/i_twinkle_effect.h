#pragma once

namespace Zarn {

/// A flash the battle HUD can ask for: one flash, a flash lasting about `sustain` seconds, or a
/// hide that waits for a running flash to end.
class ITwinkleEffect {
public:
    virtual ~ITwinkleEffect() = default;
    virtual void Twinkle() = 0;
    virtual void Twinkle(float sustain) = 0;
    virtual void AudoHide() = 0;
};

} // namespace Zarn
