#include "game/ui/lookups/ui_data_utils.h"

#include "game/world/figure_texture_enum.h"

// The figure of a resource base's boss on the campaign map.
namespace Zarn {

FigureTextureEnum UIDataUtils::GetBossFigure(std::optional<std::string_view> positionId) {
    if (positionId == "bx1")
        return FigureTextureEnum::Boss_Common;
    if (positionId == "bx2")
        return FigureTextureEnum::Boss_Rare;
    if (positionId == "bx3")
        return FigureTextureEnum::Boss_Epic;
    return FigureTextureEnum::Boss;
}

} // namespace Zarn
