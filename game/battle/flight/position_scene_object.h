#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <memory>

namespace engine {
class Material;
}

namespace Zarn {

/// An editing tool that turns a raw airframe into a plane template: the template's own trail
/// mounts, tip lights and missile mounts move onto the airframe's marker points (which then go),
/// the gear takes `lzMat`, tails, wings and nozzles take `planeMat`, and nozzle parts ("VN...")
/// are handed to a tailpipe control on the airframe. Nothing in the game calls it.
class PositionSceneObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> Airframe;
    std::shared_ptr<engine::Material> lzMat;
    std::shared_ptr<engine::Material> planeMat;

    void PositionPlane();
    void AddOther();
};

} // namespace Zarn
