#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

class PlaneMaterialLoader;

/// Sits on the root of a plane model and names its mounts: the muzzles, the gear, the pod mount,
/// the wing-tip trail mounts and two missile mounts on each side. The hangar hangs the shown
/// plane's missiles and pod on them; battle set-up takes the mounts over into the plane's keeper.
///
/// The mounts are the model's direct children "CannonGun", "CannonGun2", "Lz" (gear), "DC"
/// (pod), "TL", "TR", "ML0", "ML1" (left) and "MR0", "MR1" (right). A model built without them
/// set has them found when it is created.
class PlayerPlaneTemplateHierarchyKeeper : public engine::Component {
public:
    std::string PlaneCode;
    engine::Ref<engine::Transform> CannonGun;
    engine::Ref<engine::Transform> CannonGun2;
    engine::Ref<engine::Transform> Wheel;
    engine::Ref<engine::Transform> Pod;
    engine::Ref<engine::Transform> TL;
    engine::Ref<engine::Transform> TR;
    std::array<engine::Ref<engine::Transform>, 2> LeftMissiles;
    std::array<engine::Ref<engine::Transform>, 2> RightMissiles;
    /// Paints the model by the plane's name.
    engine::Ref<Zarn::PlaneMaterialLoader> PlaneMaterialLoader;

    /// Finds every mount by its name directly under the model, and the model's paint loader.
    void FillMissingReferences();
    /// Hangs the two missile models on the first mounts of each side at the missile's drawing
    /// scale, or hides them when the model lacks those mounts.
    void SetMissile(const std::string& missileName, engine::GameObject* left, engine::GameObject* right);
    /// Hangs the pod at its position on the pod mount, keeping its own size; hides it when the
    /// model has no pod mount.
    void SetPod(const std::string& podName, engine::GameObject* pod);
    /// Takes whatever hangs on the four missile mounts off them.
    void DetachWeapon();

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
