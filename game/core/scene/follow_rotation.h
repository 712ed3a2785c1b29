#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// Gives `follower` the world orientation of `target` every frame, angle by angle; an ignored axis
/// keeps the follower's own angle about it.
class FollowRotation : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> follower;
    bool ignoreAngleX = false;
    bool ignoreAngleY = false;
    bool ignoreAngleZ = false;

protected:
    void OnFrame() override;
};

} // namespace Zarn
