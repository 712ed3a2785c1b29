#pragma once

#include "engine/math/vector.h"
#include "engine/physics/layers.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Collider;

/// Whether a query finds trigger colliders.
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Two colliders that began to touch, still touch, or parted since the last contact step.
/// `trigger` tells a trigger contact from one between two solid colliders.
struct ContactEvent {
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = true;
};

/// The colliders of a scene and the questions asked of them: rays, sweeps, overlaps, and once a
/// frame the contacts that triggers report. Colliders that moved are swept from where they were
/// at the last step to where they are, so a bullet that crosses a thin wall within one frame
/// still touches it. Layers filter every query by mask, and contacts by the layer matrix.
class PhysicsWorld {
public:
    /// Rays without a length are cast this far.
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr float kLongestRay = 1.0e6f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running scene.
    static PhysicsWorld& Main();

    /// Whether queries find triggers when they leave it to the setting.
    bool queriesHitTriggers = true;

    /// The nearest hit along the ray; false (and `hit` untouched) when nothing is hit.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr, float maxDistance = kUnlimited,
                 int layerMask = Layers::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    /// Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                       int layerMask = Layers::kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    /// The nearest hit between two points.
    bool Linecast(Vector3 start, Vector3 end, RaycastHit* hit = nullptr, int layerMask = Layers::kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    /// A sphere swept along the ray: the nearest collider it touches, and where.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit = nullptr,
                    float maxDistance = kUnlimited, int layerMask = Layers::kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                          float maxDistance = kUnlimited, int layerMask = Layers::kDefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = Layers::kAllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    /// Once a frame, after everything moved: the contacts that began, stayed and ended, for
    /// pairs with a trigger in them (or a collider that asks for contacts). A pair ends
    /// unreported when one of its colliders is disabled or destroyed.
    std::vector<ContactEvent> StepContacts();

    /// Kept up by the colliders themselves.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Moved(Collider& collider);
    void Forget(Collider& collider);

private:
    struct State;
    std::unique_ptr<State> _state;
    std::vector<Collider*> _colliders;
};

} // namespace engine
