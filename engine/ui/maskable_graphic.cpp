/*
 * Marks the material dirty when masking is switched on or off.
 */
#include "engine/ui/maskable_graphic.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool value) {
    if (value == _maskable)
        return;
    _maskable = value;
    SetMaterialDirty();
}

} // namespace engine
