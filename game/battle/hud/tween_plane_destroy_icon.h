#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

#include <cstdint>

namespace engine {
class Graphic;
}

namespace Zarn {

/// One life of a multi-life battle on the HUD: whole while the life is left, and, when it is the
/// one just lost, swapped for its wreck after a moment; lives lost earlier show as wrecks at once.
class TweenPlaneDestroyIcon : public engine::Component {
public:
    static constexpr float kLiveDelay = 1.5f;
    static constexpr float kLiveSeconds = 0.25f;
    static constexpr float kCrashDelay = 2.0f;
    static constexpr float kCrashSeconds = 0.5f;
    static constexpr float kCrashAlpha = 0.5f;

    /// The icon's place among the lives, counted from 1.
    std::int32_t LifeIndex = 1;
    engine::Ref<engine::Graphic> SpriteLive;
    engine::Ref<engine::Graphic> SpriteCrash;

    void Play(std::int32_t livesLeft);
    void PlayTween();
};

} // namespace Zarn
