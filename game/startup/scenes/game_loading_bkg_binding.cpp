/*
 * Picks the loading picture once, when the object is created, from the active scene and the
 * edition; without a BKG no texture is looked up.
 */
#include "game/startup/scenes/game_loading_bkg_binding.h"

#include "engine/scene/scene.h"
#include "game/data/config/game_config_extensions.h"
#include "game/ui/binding/built_in_pictures.h"

namespace Zarn {

std::string GameLoadingBKGBinding::PictureName(std::string_view activeScene, bool vantrelChannel) {
    // Tested before the edition, so Level1 shows the same picture in both.
    if (activeScene == "Level1")
        return "Loading/Sign";
    return vantrelChannel ? "Loading/Loading_Vantrel" : "Loading/Loading_2436x1450";
}

void GameLoadingBKGBinding::OnObjectCreated() {
    if (!BKG)
        return;
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    BKG->SetTexture(BuiltInPictures::Texture(PictureName(scene.GetName(), GameConfigExtensions::IsVantrelChannel())));
}

} // namespace Zarn
