#pragma once

#include "engine/math/vector.h"
#include "game/battle/effects/post_effect_base.h"

#include <vector>

namespace Zarn {

/// The battle camera's colour grade: a little more saturation and contrast and a warm tint over
/// the finished picture. It costs a full-screen pass, so only the highest quality has it; the
/// graphics options switch every grade of the scene together.
class ColorGradingEffect : public PostEffectBase {
public:
    float saturation = 1.12f;
    float contrast = 1.06f;
    float lift = -0.01f;
    engine::Color tint{1.02f, 1.0f, 0.97f, 1.0f};

    static void SetAllEnabled(bool enabled);

    ~ColorGradingEffect() override;

protected:
    void OnObjectCreated() override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
};

} // namespace Zarn
