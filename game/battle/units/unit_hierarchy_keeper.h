#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

class UnitManager;

/// The references into a battle unit's scene object (its root, its visible model, its identity
/// and what missiles lock on) and the visual side of its birth and death, which the keepers of
/// players, computer planes and ground units each draw their own way.
class UnitHierarchyKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Transform> Model;
    engine::Ref<UnitManager> Manager;
    /// What missiles lock on; may be absent.
    engine::Ref<engine::Component> MissileTarget;

    engine::GameObject* RootObj() const;

    /// Fills each empty reference from this keeper's own object.
    virtual void FillMissingReferences();
    virtual void Born(bool isRevive) = 0;
    virtual void Die() = 0;

protected:
    /// Online, a unit with lives left is hidden until it revives; otherwise its object goes.
    void DestroyOrHideSceneObject();
};

} // namespace Zarn
