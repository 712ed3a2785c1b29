#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

namespace Zarn {

/// Drifts a cloud across the map along the line from its start marker to where it was placed,
/// and sends it back to the start once it has gone past 2200 units on either axis.
class UIMapCoudMoving : public engine::Component {
public:
    static constexpr float MAX_X = 2200.0f;
    static constexpr float MAX_Y = 2200.0f;

    float speed = 20.0f;
    engine::Ref<engine::Transform> initPosTrans;

    engine::Vector3 InitPos() const { return initPos; }
    engine::Vector3 Direction() const { return direction; }
    void Drift(float deltaTime);

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    engine::Vector3 initPos;
    engine::Vector3 direction;
};

} // namespace Zarn
