/*
 * Finds a plane model's mounts by name and hangs missiles and a pod on them, or takes the missiles
 * off again. The search runs at creation only if the model came without its mounts set. What is
 * hung is scaled against the model's own scale so that it keeps its size, and what has no mount is
 * hidden instead.
 */
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"

namespace Zarn {
namespace {

// Looks at direct children only and takes the first match; no match gives an empty reference.
engine::Ref<engine::Transform> Child(engine::Transform& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        if (child.GetGameObject().GetName() == name)
            return &child;
    }
    return {};
}

// One over the model's own scale, so that what hangs on it keeps its size.
float Unscale(const engine::Transform& model) {
    // Only x is read, so the model's scale is taken to be the same on all axes. A model at 0.5
    // gives 2: a missile of size 3 is set to 6 and shows at 3. A zero scale gives 1 instead of a
    // division by zero.
    const float x = model.GetLocalScale().x;
    return x == 0.0f ? 1.0f : 1.0f / x;
}

// Switching the object on undoes an earlier hiding by SetMissile or SetPod.
void Hang(engine::GameObject& object, engine::Transform& mount, engine::Vector3 position, engine::Vector3 scale) {
    object.SetActive(true);
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(&mount, false);
    transform.SetLocalEulerAngles({});
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

} // namespace

void PlayerPlaneTemplateHierarchyKeeper::OnObjectCreated() {
    // Any one of these three being set marks the model as already filled in, and the search is
    // skipped whole.
    if (!CannonGun && !TL && !LeftMissiles[0])
        FillMissingReferences();
}

// Overwrites each slot, so a mount set by hand is lost if no child has its name.
void PlayerPlaneTemplateHierarchyKeeper::FillMissingReferences() {
    engine::Transform& root = GetTransform();
    CannonGun = Child(root, "CannonGun");
    CannonGun2 = Child(root, "CannonGun2");
    Wheel = Child(root, "Lz");
    Pod = Child(root, "DC");
    TL = Child(root, "TL");
    TR = Child(root, "TR");
    for (std::size_t i = 0; i < 2; ++i) {
        LeftMissiles[i] = Child(root, "ML" + std::to_string(i));
        RightMissiles[i] = Child(root, "MR" + std::to_string(i));
    }
    PlaneMaterialLoader = GetGameObject().GetComponentInChildren<Zarn::PlaneMaterialLoader>(true);
}

void PlayerPlaneTemplateHierarchyKeeper::SetMissile(const std::string& missileName, engine::GameObject* left,
                                                    engine::GameObject* right) {
    // Both sides are needed: with one first mount missing, both missiles are hidden.
    if (!LeftMissiles[0] || !RightMissiles[0]) {
        for (engine::GameObject* missile : {left, right}) {
            if (missile != nullptr)
                missile->SetActive(false);
        }
        return;
    }
    const engine::Vector3 scale =
        CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlaneMissileScale(missileName) * Unscale(GetTransform());
    if (left != nullptr)
        Hang(*left, *LeftMissiles[0], {}, scale);
    if (right != nullptr)
        Hang(*right, *RightMissiles[0], {}, scale);
}

void PlayerPlaneTemplateHierarchyKeeper::SetPod(const std::string& podName, engine::GameObject* pod) {
    if (pod == nullptr)
        return;
    if (!Pod) {
        pod->SetActive(false);
        return;
    }
    const float scale = Unscale(GetTransform());
    Hang(*pod, *Pod, CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlanePodPosition(podName),
         {scale, scale, scale});
}

void PlayerPlaneTemplateHierarchyKeeper::DetachWeapon() {
    for (const auto* mounts : {&LeftMissiles, &RightMissiles}) {
        for (const engine::Ref<engine::Transform>& mount : *mounts) {
            if (!mount)
                continue;
            // Detaching shortens the child list, so the last child is taken until none is left.
            // The objects are not destroyed, only left without a parent, and the pod stays on its
            // mount.
            while (mount->ChildCount() > 0)
                mount->GetChild(mount->ChildCount() - 1).SetParent(nullptr, true);
        }
    }
}

} // namespace Zarn
