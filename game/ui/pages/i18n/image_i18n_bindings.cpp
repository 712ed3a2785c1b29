/*
 * Picks between a simplified Chinese picture and another one and puts it on the image of the same
 * object. The two bindings do so once, on the first frame, and may then resize the control.
 * `ViewImageDependOnLanguage` already does it at creation, again on the first frame, and whenever
 * `SetImage` is called.
 */
#include "game/ui/pages/i18n/image_i18n_bindings.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/data/assets/loader.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

// Returns a reference to one of its arguments, so callers pass members that outlive the use, not
// temporaries.
const std::string& ForLanguage(const std::string& chinese, const std::string& other) {
    return LanguageManager::IsChineseSimplified() ? chinese : other;
}

template <typename Control>
void Fit(Control& control, bool pixelPerfect, float scale, engine::Transform& transform) {
    if (!pixelPerfect)
        return;
    // The native size comes from the picture, so callers set that first. With scale 0.5 a 200 by
    // 100 picture is drawn at 100 by 50; without the pixel-perfect flag the scale is ignored.
    control.SetNativeSize();
    transform.SetLocalScale({scale, scale, scale});
}

} // namespace

void ViewImageI18NBinding::OnFirstFrame() {
    Utils::FindOnSelf(*this, Image);
    if (!Image) {
        engine::Log::Error(GetGameObject().GetName() + " does not own a image component");
        return;
    }
    // The result is not tested, unlike in `SetImage` below: a missing sprite is meant to replace
    // the old one.
    Image->SetSprite(Loader::SpriteLoader(ForLanguage(ChinesePath, OtherPath)));
    Fit(*Image, MakePixelPerfect, Scale, GetTransform());
}

void ViewRawImageI18NBinding::OnFirstFrame() {
    Utils::FindOnSelf(*this, RawImage);
    if (!RawImage) {
        engine::Log::Error(GetGameObject().GetName() + " does not own a rawImage component");
        return;
    }
    RawImage->SetTexture(Loader::TextureLoader(ForLanguage(ChinesePath, OtherPath)));
    Fit(*RawImage, MakePixelPerfect, Scale, GetTransform());
}

void ViewImageDependOnLanguage::OnObjectCreated() {
    Utils::FindOnSelf(*this, TargetImage);
    // Already here, so that the picture is never drawn without its sprite.
    SetImage();
}

void ViewImageDependOnLanguage::OnFirstFrame() {
    // Repeated so that sprite names assigned after creation still take effect.
    Utils::FindOnSelf(*this, TargetImage);
    SetImage();
}

void ViewImageDependOnLanguage::SetImage() {
    if (!TargetImage)
        return;
    auto sprite = Loader::SpriteLoader(ForLanguage(ChineseSpriteName, EnglishSpriteName));
    // Leaving here keeps both the old sprite and its size.
    if (!sprite)
        return;
    TargetImage->SetSprite(std::move(sprite));
    if (SetNativeSize)
        TargetImage->SetNativeSize();
}

} // namespace Zarn
