#include "game/world/territory/map/map_mount_point_ui.h"

#include "engine/scene/game_object.h"
#include "engine/text/world_text.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

namespace {

// Ink on the land: dark fixed text on the light land of the regions.
constexpr engine::Color32 kNameInk{10, 18, 32, 255};
constexpr int kTextOrder = 30;

} // namespace

void MapMountPointUI::InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point) {
    regionId = id;
    regionLev = level;
    GetGameObject().GetTransform().SetLocalPosition({point.engine2DLocation.x, point.engine2DLocation.y, 0.0f});
    if (ctryName == nullptr)
        ctryName = &GetGameObject().AddComponent<engine::WorldText>();
    ctryName->text = LocalizeUtils::GetTerritoryRegionName(id);
    const bool capital = level == 5;
    ctryName->fontSize = capital ? 40 : 30;
    ctryName->fontStyle = capital ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    ctryName->color = kNameInk;
    ctryName->unitsPerPixel = 0.012f;
    ctryName->sortingOrder = kTextOrder;
}

} // namespace Zarn
