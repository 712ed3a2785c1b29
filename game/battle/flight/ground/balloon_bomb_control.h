#pragma once

#include "engine/physics/scene_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/net/damage_data.h"

namespace Zarn {

class BalloonBombAction;

/// The trigger of a balloon bomb: an enemy unit that enters it takes the bomb's damage, and the
/// bomb takes exactly its remaining hit points, so that it dies by the ordinary damage path.
class BalloonBombControl : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<BalloonBombAction> Action_;
    /// One record, refilled for each message.
    DamageData damageData;

    void OnTriggerEnter(engine::SceneCollider& other) override;
};

} // namespace Zarn
