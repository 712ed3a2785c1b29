/*
 * Walks a model's whole tree, parent before children, and moves the parts found on layer 0 to the
 * given layer.
 */
#include "game/battle/units/unit_layer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

void JoinUnitLayer(engine::GameObject& part, int layer) {
    if (part.GetLayer() == 0)
        part.SetLayer(layer);
    // Children are visited even when their parent kept its own layer.
    engine::Transform& t = part.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        JoinUnitLayer(t.GetChild(i).GetGameObject(), layer);
}

} // namespace Zarn
