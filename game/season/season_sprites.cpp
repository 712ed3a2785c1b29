/*
 * Picks the picture name for a season's part: the season's own when the sprite loader finds it,
 * otherwise, or with no loader set, the common one.
 */
#include "game/season/season_sprites.h"

#include "game/ui/binding/view_image_binding.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr std::int32_t kCommonLook = 0;

} // namespace

std::string SeasonSprite(std::int32_t seasonId, std::string_view part) {
    const std::string own = fmt::format("S{}_{}", seasonId, part);
    const auto& loader = ViewImageBinding::SpriteLoader;
    if (seasonId != kCommonLook && loader && loader(own, {}) != nullptr)
        return own;
    return fmt::format("S{}_{}", kCommonLook, part);
}

} // namespace Zarn
