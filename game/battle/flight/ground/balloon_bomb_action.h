#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/ground/ground_unit_properties.h"
#include "game/battle/units/i_npc_action.h"
#include "game/battle/units/unit_action_base.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class BalloonBombHierarchyKeeper;

/// A balloon bomb: it floats in place and blows up on the first enemy that touches it, dealing
/// its damage. It can be shot down too.
class BalloonBombAction : public UnitActionBase, public INpcAction {
public:
    std::shared_ptr<BalloonBombProperty> BombProperty;
    engine::Ref<BalloonBombHierarchyKeeper> keeper;
    std::int32_t AIId = 0;

    void InitUnitAction(const engine::ByteDict& parameters, UnitManager& unitManager) override;
    void InitUnitProperty(std::shared_ptr<Zarn::UnitProperty> unitProperty) override;
    float GetSpeed() const override { return 0.0f; }
    std::int32_t GetAIId() const override { return AIId; }
};

} // namespace Zarn
