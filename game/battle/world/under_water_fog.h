#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Material;
}

namespace Zarn {

/// The camera's picture seen from under the sea: while enabled it washes the finished image
/// towards `fogColor` by the colour's alpha. `FogControl` switches it and fades its alpha.
class UnderWaterFog : public engine::Component {
public:
    engine::Color fogColor{0.09f, 0.32f, 0.42f, 1.0f};
    /// The water's height: a camera at or below it is under water.
    float height = 0.0f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<engine::Material> _material;
    int _hook = -1;
};

} // namespace Zarn
