#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace Zarn {

/// Places a flat 3D background at the distance where the largest screen-shaped area of it
/// exactly fills the camera's view.
class BackgroundPosition : public engine::Component {
public:
    void RepositionBackground();

    /// The plane's width and height in world units.
    engine::Vector2 backgroundSize;
    engine::Ref<engine::Camera> camera3d;

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
