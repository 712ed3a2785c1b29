#pragma once

namespace engine {
class GameObject;
}

namespace Zarn {

/// Puts a model placed under a unit on the unit's layer, on which the battle's sun lights what
/// moves (the ground has its light baked). Models come with their parts on the default layer;
/// a part that a model puts on a layer of its own keeps it.
void JoinUnitLayer(engine::GameObject& part, int layer);

} // namespace Zarn
