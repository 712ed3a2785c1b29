/*
 * Marks the graphic on the same object for a vertex rebuild, doing nothing when there is none.
 */
#include "engine/ui/base_mesh_effect.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetGameObject().GetComponent<Graphic>();
}

void BaseMeshEffect::Refresh() const {
    if (Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

} // namespace engine
