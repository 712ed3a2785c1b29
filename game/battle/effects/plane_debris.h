#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Zarn {

/// A burning piece of a destroyed plane: thrown out with the explosion's velocity, it falls
/// under its own gravity, slows sideways, faces where it flies, and after a while fades away and
/// goes back to its pool. Pieces of the player's own plane fall slower and burn shorter, as the
/// player sees them up close.
class PlaneDebris : public engine::Component {
public:
    static constexpr float horizAcc = 1.2f;

    void StartMove(std::string poolName, engine::Vector3 startSpeed, bool isOnPlayer);
    void SetSize(float sizeScale);
    void SetAlpha(float value);

    bool isMoving = false;
    float startTime = 0.0f;
    float vertAcc = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemArr;
    std::vector<float> initStartSizeArr;
    bool isDestroying = false;
    float alpha = 1.0f;
    float sustain = 1.0f;
    float startHorizSpeed = 0.0f;
    float startVertSpeed = 0.0f;
    engine::Vector2 startHorizDir{1.0f, 1.0f};
    engine::Vector3 currentSpeed;
    std::string poolName;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    engine::Routine StartDestroy();
};

} // namespace Zarn
