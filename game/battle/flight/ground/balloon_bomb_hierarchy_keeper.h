#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/etc_unit_hierarchy_keeper.h"

#include <memory>
#include <vector>

namespace engine {
class CapsuleCollider;
class Material;
class Renderer;
} // namespace engine

namespace Zarn {

class BalloonBombControl;

/// The parts of a balloon bomb's object: the skins it may wear (one is drawn each time it is
/// enabled, the same on every renderer), its trigger and its control. It leaves no wreck: on
/// death it explodes and goes. Unlike other ground units its model keeps the placed position.
class BalloonBombHierarchyKeeper : public EtcUnitHierarchyKeeper {
public:
    std::vector<std::shared_ptr<engine::Material>> Materials;
    std::vector<engine::Ref<engine::Renderer>> Renderers;
    engine::Ref<engine::CapsuleCollider> Collider_;
    engine::Ref<BalloonBombControl> Control;

    void SetRandomMat();
    void FillMissingReferences() override;
    void Born(bool) override {}
    void Die() override;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
};

} // namespace Zarn
