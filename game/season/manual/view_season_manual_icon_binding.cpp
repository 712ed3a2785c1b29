/*
 * Finds the image on its own object at creation and sets the season book's sprite on the first
 * frame.
 */
#include "game/season/manual/view_season_manual_icon_binding.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_sprites.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/view_image_binding.h"

namespace Zarn {

void ViewSeasonManualIconBinding::OnObjectCreated() {
    Utils::FindOnSelf(*this, Image);
}

void ViewSeasonManualIconBinding::OnFirstFrame() {
    // Without an image or a loader nothing is changed; a sprite that cannot be loaded likewise
    // leaves the image as it was.
    if (!Image || !ViewImageBinding::SpriteLoader)
        return;
    const std::int32_t season = ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId();
    if (auto sprite = ViewImageBinding::SpriteLoader(SeasonSprite(season, "GoldSeasonBook"), {}))
        Image->SetSprite(std::move(sprite));
}

} // namespace Zarn
