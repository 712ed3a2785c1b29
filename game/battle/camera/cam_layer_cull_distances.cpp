/*
 * Hands the per-layer distances to the object's camera on creation, and does nothing without a
 * camera.
 */
#include "game/battle/camera/cam_layer_cull_distances.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void CamLayerCullDistances::OnObjectCreated() {
    _camera = GetComponent<engine::Camera>();
    if (_camera)
        _camera->layerCullDistances = LayerCullDistances;
}

} // namespace Zarn
