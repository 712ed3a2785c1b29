#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/battle/world/cloud_data.h"

#include <memory>

namespace engine {
class Texture2D;
}

namespace Zarn {

/// The root of a terrain's clouds: when it comes to life it lays its children out by the battle
/// terrain's cloud data (the i-th child takes the i-th position and scale) and takes the data's
/// colour, which every cloud then wears. A terrain without data keeps the scene's layout.
class CloudManager : public engine::Component {
public:
    engine::Color CloudColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// Lays the children out by that data.
    void Apply(const CloudData& data);
    /// The soft puff every cloud sprite shows, made once.
    static const std::shared_ptr<engine::Texture2D>& CloudTexture();

protected:
    void OnObjectCreated() override;

private:
    CloudData _cloudData;
};

} // namespace Zarn
