/*
 * Turns a name from a text property into a sprite on an image and then sizes the rectangle.
 * `ApplyNewValue` runs the sequence of load, set and resize, while derived bindings replace
 * `LoadSprite` to change the source and `Resize` to change the sizing. The order matters because
 * sizing reads the sprite the image currently shows. The loaders are static and so shared between
 * bindings, and an unset one yields no sprite.
 */
#include "game/ui/binding/view_image_binding.h"

#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/built_in_pictures.h"

namespace Zarn {

// Installed with the other global loaders at launch (Loader::InstallGlobalLoaders).
SpriteLoadFunction ViewImageBinding::SpriteLoader;
RuntimeSpriteLoadFunction ViewRuntimeImageBinding::RuntimeSpriteLoader;

void ViewImageBinding::OnEdited() {
    StringBinding::OnEdited();
    Utils::FindOnSelf(*this, Image);
}

void ViewImageBinding::UpdateScale(float scale) {
    Scale = {scale, scale};
    if (Image)
        Resize();
}

void ViewImageBinding::SetNativeSize(engine::UIImage& image, engine::Vector2 scale) {
    const std::shared_ptr<engine::Sprite>& sprite = image.ActiveSprite();
    if (!sprite)
        return;
    const float pixelsPerUnit = image.PixelsPerUnit();
    const engine::Rect rect = sprite->GetRect();
    engine::RectTransform& transform = image.GetRectTransform();
    // With both anchors at one point the size delta is the whole size; with stretched anchors it
    // would be added to the span between them.
    transform.SetAnchorMax(transform.GetAnchorMin());
    // A 200 by 100 sprite at 2 pixels per unit and a scale of 1.5 becomes 150 by 75.
    transform.SetSizeDelta({rect.width / pixelsPerUnit * scale.x, rect.height / pixelsPerUnit * scale.y});
    image.SetAllDirty();
}

void ViewImageBinding::ApplyNewValue(std::string text) {
    // An empty name, like one that loads nothing, leaves the previous sprite and size in place
    // instead of clearing the image.
    if (!Image || text.empty())
        return;
    std::shared_ptr<engine::Sprite> sprite = LoadSprite(text);
    if (!sprite)
        return;
    Image->SetSprite(std::move(sprite));
    Resize();
}

std::shared_ptr<engine::Sprite> ViewImageBinding::LoadSprite(const std::string& name) {
    return SpriteLoader ? SpriteLoader(name, AssetBundleName) : nullptr;
}

void ViewImageBinding::Resize() {
    // `MakePixelPerfect` wins over `UseCustomSize`: an image that is not of the simple type then
    // keeps its rectangle, whatever the custom size says.
    if (MakePixelPerfect) {
        if (Image->GetType() == engine::UIImage::Type::Simple)
            SetNativeSize(*Image, Scale);
        return;
    }
    if (!UseCustomSize)
        return;
    engine::Vector2 size{CustomSize.x * Scale.x, CustomSize.y * Scale.y};
    const std::shared_ptr<engine::Sprite>& sprite = Image->ActiveSprite();
    // The length on `FixedAxis` stays and the other follows the sprite: fixed horizontally at 100,
    // a 200 by 50 sprite gets a height of 25. A sprite side of zero is never divided by and leaves
    // the custom size as it is.
    if (FixedLength && sprite) {
        const engine::Rect rect = sprite->GetRect();
        if (FixedAxis == engine::RectTransform::Axis::Horizontal && rect.width > 0)
            size.y = rect.height / rect.width * size.x;
        else if (FixedAxis == engine::RectTransform::Axis::Vertical && rect.height > 0)
            size.x = rect.width / rect.height * size.y;
    }
    engine::RectTransform& transform = Image->GetRectTransform();
    transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    Image->SetAllDirty();
}

std::shared_ptr<engine::Sprite> ViewResourcesImageBinding::LoadSprite(const std::string& name) {
    return BuiltInPictures::Sprite(name);
}

void ViewResourcesImageBinding::Resize() {
    if (MakePixelPerfect) {
        if (Image->GetType() == engine::UIImage::Type::Simple)
            SetNativeSize(*Image, Scale);
    } else if (UseCustomSize) {
        engine::RectTransform& transform = Image->GetRectTransform();
        transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, CustomSize.x * Scale.x);
        transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, CustomSize.y * Scale.y);
    }
    // Reached in either mode, even when no size was set above.
    Image->SetAllDirty();
}

// `AssetBundleName` plays no part here, since the runtime loader takes only the name.
std::shared_ptr<engine::Sprite> ViewRuntimeImageBinding::LoadSprite(const std::string& name) {
    return RuntimeSpriteLoader ? RuntimeSpriteLoader(name) : nullptr;
}

} // namespace Zarn
