#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// The flash of a technology level-up: a glowing ring on its own object that grows out of the
/// upgraded picture and fades, while the picture itself gives a short bounce. It runs on real
/// time, so a paused game still shows it, and hides its object when done.
class UpgradeBurst : public engine::Component {
public:
    float Duration = 0.6f;
    float StartScale = 0.5f;
    float EndScale = 1.8f;

    /// Plays from the start, over `picture` when one is given (the ring takes its place).
    void Play(engine::Transform* picture);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
