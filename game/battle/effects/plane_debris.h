#pragma once

#include "engine/math/vector.h"
#include "engine/particles/particle_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zarn {

/// A burning piece of a destroyed plane: thrown out with the explosion's velocity, it falls
/// under its own gravity, slows sideways, faces where it flies, and after a while fades away and
/// goes back to its pool. Pieces of the player's own plane fall slower and burn shorter, as the
/// player sees them up close. Each throw shows one of its pieces of wreck (its children named
/// "Shard..."), tumbling about an axis of its own, so that no two pieces of a blast look alike.
class PlaneDebris : public engine::Component {
public:
    static constexpr float horizAcc = 1.2f;

    void StartMove(std::string poolName, engine::Vector3 startSpeed, bool isOnPlayer);
    /// Where the pieces of the player's own plane that are still falling are, on average; false
    /// when none is. The death camera keeps them in view.
    static bool PlayerWreckCentre(engine::Vector3& centre);
    void SetSize(float sizeScale);
    void SetAlpha(float value);

    bool isMoving = false;
    float startTime = 0.0f;
    float vertAcc = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemArr;
    std::vector<float> initStartSizeArr;
    /// Each system's start size as its template wrote it, range and all, taken on the first throw
    /// (after the templates' looks have set their systems up) and scaled on every throw.
    std::vector<engine::ParticleCurve> initStartSizeCurves;
    bool isDestroying = false;
    float alpha = 1.0f;
    float sustain = 1.0f;
    float startHorizSpeed = 0.0f;
    float startVertSpeed = 0.0f;
    engine::Vector2 startHorizDir{1.0f, 1.0f};
    engine::Vector3 currentSpeed;
    std::string poolName;
    std::vector<engine::Ref<engine::Transform>> shards;
    /// The piece of wreck this throw shows, the axis it tumbles about and how fast (degrees a second).
    int shownShard = -1;
    engine::Vector3 tumbleAxis{1.0f, 0.0f, 0.0f};
    float tumbleRate = 0.0f;
    bool isPlayerPiece = false;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Routine StartDestroy();
};

} // namespace Zarn
