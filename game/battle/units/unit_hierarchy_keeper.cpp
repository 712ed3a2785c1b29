/*
 * Finds a unit's references on its own object when they were not set beforehand, and decides
 * whether a dead unit's object is kept or destroyed.
 */
#include "game/battle/units/unit_hierarchy_keeper.h"

#include "engine/scene/game_object.h"
#include "game/battle/flight/weapons/missile_target.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

engine::GameObject* UnitHierarchyKeeper::RootObj() const {
    engine::Transform* root = Root.Get();
    return root ? &root->GetGameObject() : nullptr;
}

void UnitHierarchyKeeper::FillMissingReferences() {
    // Only empty references are filled, so those already set, such as a separate model transform,
    // stay as they are.
    if (!Root)
        Root = &GetGameObject().GetTransform();
    if (!Model)
        Model = &GetGameObject().GetTransform();
    if (!Manager)
        Manager = GetGameObject().GetComponent<UnitManager>();
    if (!MissileTarget)
        MissileTarget = GetGameObject().GetComponent<Zarn::MissileTarget>();
}

void UnitHierarchyKeeper::DestroyOrHideSceneObject() {
    engine::GameObject* root = RootObj();
    if (root == nullptr)
        return;
    UnitManager* manager = Manager.Get();
    UnitActionBase* action = manager ? manager->Action.Get() : nullptr;
    // Online with 2 lives left the object is only deactivated, and UnitBridge::Revive activates it
    // again. With 0 lives, without a behaviour or offline it is destroyed.
    if (BattleContext::IsOnlineGame() && action != nullptr && action->LifeCount > 0)
        root->SetActive(false);
    else
        engine::Object::Destroy(root);
}

} // namespace Zarn
