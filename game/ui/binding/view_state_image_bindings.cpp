/*
 * Changes the picture of a control to match a boolean or an index. Each binding chooses a name and
 * a scale and hands them to ShowSprite or ShowTexture, which set the picture first and size the
 * control afterwards. Pictures come through the static loaders of the image bindings, so those
 * have to be installed before a value arrives. When the name, the loader or the picture is
 * missing, the control keeps what it showed before.
 */
#include "game/ui/binding/view_state_image_bindings.h"

#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"

namespace Zarn {
namespace {

// Null for an empty name or an unset loader, which ShowSprite takes as nothing to show. The loader
// is tested first because calling an empty std::function throws.
std::shared_ptr<engine::Sprite> BundleSprite(const std::string& name, const std::string& bundle) {
    if (name.empty() || !ViewImageBinding::SpriteLoader)
        return nullptr;
    return ViewImageBinding::SpriteLoader(name, bundle);
}

// Shows a sprite; with `pixelPerfect`, a simple image takes its size times `scale`.
void ShowSprite(engine::Ref<engine::UIImage>& image, std::shared_ptr<engine::Sprite> sprite, bool pixelPerfect,
                engine::Vector2 scale) {
    if (!image || !sprite)
        return;
    image->SetSprite(std::move(sprite));
    // An image of another type, such as Filled, keeps its laid-out size even with `pixelPerfect`.
    if (pixelPerfect && image->GetType() == engine::UIImage::Type::Simple)
        ViewImageBinding::SetNativeSize(*image, scale);
}

// Sizes by the texture's pixels alone; the display size ViewRawImageBinding looks up for
// compressed textures is not consulted.
void ShowTexture(engine::Ref<engine::RawImage>& image, const std::string& name, const std::string& bundle,
                 bool pixelPerfect, engine::Vector2 scale) {
    if (!image || name.empty() || !ViewRawImageBinding::TextureLoader)
        return;
    std::shared_ptr<engine::Texture> texture = ViewRawImageBinding::TextureLoader(name, bundle);
    if (!texture)
        return;
    image->SetTexture(std::move(texture));
    if (pixelPerfect)
        ViewRawImageBinding::SetNativeSize(*image, scale);
}

} // namespace

void ViewActiveImageBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Image);
}

void ViewActiveImageBinding::ApplyNewValue(bool value) {
    const std::string& name = value ? ActivePath : DeactivePath;
    // A state with an empty path leaves the picture alone: with only ActivePath set, false keeps
    // showing the active sprite and its size.
    if (!Image || name.empty())
        return;
    ShowSprite(Image, LoadSprite(name), MakePixelPerfect, value ? ActiveScale : DeactiveScale);
}

// The one step a subclass replaces to take sprites from another source; the choice of name and
// scale stays in ApplyNewValue.
std::shared_ptr<engine::Sprite> ViewActiveImageBinding::LoadSprite(const std::string& name) {
    return BundleSprite(name, AssetBundleName);
}

// The name alone selects the sprite, so AssetBundleName plays no part here.
std::shared_ptr<engine::Sprite> ViewRuntimeActiveImageBinding::LoadSprite(const std::string& name) {
    return ViewRuntimeImageBinding::RuntimeSpriteLoader ? ViewRuntimeImageBinding::RuntimeSpriteLoader(name) : nullptr;
}

void ViewActiveRawImageBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, RawImage);
}

// Needs no checks of its own, since ShowTexture stops on a missing image or an empty name.
void ViewActiveRawImageBinding::ApplyNewValue(bool value) {
    ShowTexture(RawImage, value ? ActivePath : DeactivePath, AssetBundleName, MakePixelPerfect,
                value ? ActiveScale : DeactiveScale);
}

void ViewIndexActiveImageBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, Image);
}

void ViewIndexActiveImageBinding::ApplyNewValue(int index) {
    // A null from Pick leaves the image unchanged, and so does an empty entry, for which
    // BundleSprite returns null.
    if (const std::string* name = Pick(ImagePaths, index); name != nullptr && Image)
        ShowSprite(Image, BundleSprite(*name, AssetBundleName), MakePixelPerfect, Scale);
}

void ViewIndexActiveRawImageBinding::OnEdited() {
    IndexActiveBinding::OnEdited();
    Utils::FindOnSelf(*this, RawImage);
}

void ViewIndexActiveRawImageBinding::ApplyNewValue(int index) {
    if (const std::string* name = Pick(ImagePaths, index))
        ShowTexture(RawImage, *name, AssetBundleName, MakePixelPerfect, Scale);
}

void ViewButtonSpriteInteractableBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Button);
    Utils::FindOnSelf(*this, Image);
}

void ViewButtonSpriteInteractableBinding::ApplyNewValue(bool value) {
    // The flag and the sprite are independent: the button is switched even when there is no image
    // or no path for the state, and the sprite changes even without a button.
    if (Button)
        Button->SetInteractable(value);
    const std::string& name = value ? ActivePath : DeactivePath;
    if (Image && !name.empty())
        ShowSprite(Image, BundleSprite(name, AssetBundleName), MakePixelPerfect, value ? ActiveScale : DeactiveScale);
}

} // namespace Zarn
