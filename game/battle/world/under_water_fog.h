#pragma once

#include "engine/math/vector.h"
#include "game/battle/effects/post_effect_base.h"

namespace Zarn {

/// The camera's picture seen from under the sea: while enabled it washes the finished image
/// towards `fogColor` by the colour's alpha. `FogControl` switches it and fades its alpha.
class UnderWaterFog : public PostEffectBase {
public:
    engine::Color fogColor{0.09f, 0.32f, 0.42f, 1.0f};
    /// The water's height: a camera at or below it is under water.
    float height = 0.0f;

protected:
    void OnObjectCreated() override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
};

} // namespace Zarn
