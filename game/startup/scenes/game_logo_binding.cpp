/*
 * Sets the logo once, on the first frame, from the edition and the current language, and then
 * sizes it.
 */
#include "game/startup/scenes/game_logo_binding.h"

#include "game/data/config/game_config_extensions.h"
#include "game/ui/binding/built_in_pictures.h"
#include "game/ui/binding/view_raw_image_binding.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

std::string GameLogoBinding::LogoName(bool vantrelChannel, engine::SystemLanguage language) {
    // The edition outranks the language, so this logo shows even for Chinese players.
    if (vantrelChannel)
        return "LoadingIcon_Vantrel";
    switch (language) {
    // Chinese without a stated script counts as simplified; languages other than Chinese get the
    // English logo.
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
        return "LoadingIcon_SCH";
    case engine::SystemLanguage::ChineseTraditional:
        return "LoadingIcon_TCH";
    default:
        return "LoadingIcon_EN";
    }
}

void GameLogoBinding::OnFirstFrame() {
    const std::string name = LogoName(GameConfigExtensions::IsVantrelChannel(), LanguageManager::CurrentLanguage);
    if (!Logo)
        return;
    Logo->SetTexture(BuiltInPictures::Texture(kFolder + name));
    // Follows SetTexture because the native size is that of the picture just set.
    ViewRawImageBinding::SetNativeSize(*Logo, Scale);
}

} // namespace Zarn
