/*
 * Marks the material of the mask's graphic dirty when the mask's state is set.
 */
#include "engine/ui/mask.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool value) {
    _showMaskGraphic = value;
    Dirty();
}

bool Mask::MaskEnabled() const {
    // Without a graphic there is no shape to clip to.
    return IsActive() && GetGameObject().GetComponent<Graphic>() != nullptr;
}

void Mask::Dirty() const {
    if (Graphic* graphic = GetGameObject().GetComponent<Graphic>())
        graphic->SetMaterialDirty();
}

} // namespace engine
