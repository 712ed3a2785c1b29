#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace engine {
class Texture2D;
class Transform;
} // namespace engine

namespace Zarn {

/// A flare where the sun is: a glow card far out in the sun's direction (under the sky, so it
/// keeps its place as the sky follows the camera) that always faces the live camera. The effects
/// setting of the graphics options switches every flare of the scene on or off.
class LensFlareControl : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;

    /// Every flare control of the loaded scenes.
    static const std::vector<LensFlareControl*>& All();
    /// Shows or hides every flare.
    static void SetAllEnabled(bool enabled);
    /// The flare's glow: white at the heart, fading out to nothing.
    static const std::shared_ptr<engine::Texture2D>& GlowTexture();

    ~LensFlareControl() override;

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;
};

} // namespace Zarn
