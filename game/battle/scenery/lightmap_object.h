#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/scenery/lightmap_data.h"

#include <array>
#include <string_view>

namespace engine {
class MeshRenderer;
}

namespace Zarn {

/// A renderer shared by eight terrain scenes, with light baked for each: on its first frame it
/// takes the lightmap of the scene it finds itself in, and elsewhere keeps what it has.
class LightmapObject : public engine::Component {
public:
    /// The scenes, in slot order: Africa, France, Russia, the Pacific, Guadalcanal, the
    /// snowfield, the Gobi and the railway station.
    static constexpr std::array<std::string_view, 8> Scenes{"非洲", "法国", "俄罗斯", "太平洋",
                                                            "瓜岛", "雪原", "戈壁",   "火车站"};

    std::array<LightmapData, 8> LightmapDatas{};
    engine::Ref<engine::MeshRenderer> MeshRenderer;

    /// The slot of a scene, or -1 for a scene not in the list.
    static int SlotOf(std::string_view scene);
    /// Applies the lightmap of that scene's slot.
    void Apply(std::string_view scene);

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
