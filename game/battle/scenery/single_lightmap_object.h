#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/scenery/lightmap_data.h"

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// Gives one renderer its baked light on its first frame: the lightmap slot and scale-offset it
/// was baked with, whatever scene it is in.
class SingleLightmapObject : public engine::Component {
public:
    Zarn::LightmapData LightmapData;
    engine::Ref<engine::MeshRenderer> MeshRenderer;

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
