#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// Keeps a near camera in step with the far camera it draws over: on when it is on, the same
/// field of view, and drawn right after it.
class NearCameraControl : public engine::Component {
public:
    engine::Ref<engine::Camera> farCamera;

protected:
    void OnLateFrame() override;
};

} // namespace Zarn
