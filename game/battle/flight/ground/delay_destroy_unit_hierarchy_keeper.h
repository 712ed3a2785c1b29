#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/battle/flight/ground/etc_unit_hierarchy_keeper.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class Material;
class Renderer;
} // namespace engine

namespace Zarn {

/// The parts holder of the ground units that leave a wreck (guns, missile sites, radars): on
/// death every renderer takes the wreck material, and the object goes three seconds later. A
/// revive puts the materials back.
class DelayDestroyUnitHierarchyKeeper : public EtcUnitHierarchyKeeper {
public:
    static constexpr float kWreckSeconds = 3.0f;

    std::shared_ptr<engine::Material> DieMaterial;
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    /// Each renderer's own material, in the order of `Renderers`.
    std::vector<std::shared_ptr<engine::Material>> Materials;
    engine::Ref<engine::BoxCollider> Collider;

    void FillMissingReferences() override;
    void Born(bool isRevive) override;
    void Die() override;
    void ChangeToDieMaterial();
    void RestoreMaterial();

protected:
    void OnObjectCreated() override;

private:
    engine::Routine DelayDestroy();
};

} // namespace Zarn
