#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/particles/particle_curve.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Texture2D;
}

namespace Zarn {

/// The distance fog every scene shader reads, set once from the scene's values: the fog's colour
/// over distance and two blend curves go into a 256 by 2 lookup texture ("_DynamicTexture": row 0
/// the colour, row 1 the mix and the water's alpha), with the fog's start and end and the sky's
/// tint. The far colour of the gradient is also the world's fog colour, so everything drawn fades
/// into the same horizon.
class GlobalFogControl : public engine::Component {
public:
    static constexpr int kLookupWidth = 256;

    bool fogEnabled = true;
    engine::ColorGradient fogColor{{{0.0f, {0.70f, 0.80f, 0.90f, 1.0f}}, {1.0f, {0.70f, 0.80f, 0.90f, 1.0f}}}};
    float fogStartDistance = 2000.0f;
    float fogEndDistance = 30000.0f;
    engine::AnimationCurve mixCure{DefaultCurve()};
    engine::Color skyboxColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::AnimationCurve waterAlphaCure{DefaultCurve()};

    /// Rebuilds the lookup texture and hands every fog value to the shaders.
    void UpdateForParam();
    const std::shared_ptr<engine::Texture2D>& DynamicTexture() const { return dynamicTexture; }

    /// From (0, 0) to (1, 1), leaving and entering with slope 1: a straight line.
    static engine::AnimationCurve DefaultCurve();

protected:
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;

private:
    std::shared_ptr<engine::Texture2D> dynamicTexture;
};

} // namespace Zarn
