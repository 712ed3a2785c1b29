/*
 * Loads a texture by name onto a raw image and then sizes the image's rectangle. A new value
 * enters at ApplyNewValue, which goes through the virtual LoadTexture and ends in the virtual
 * Resize; UpdateScale enters at Resize alone and keeps the texture in place. The two loader
 * functions are static, so the bindings share them, and one that is not set counts as finding
 * nothing.
 */
#include "game/ui/binding/view_raw_image_binding.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/built_in_pictures.h"

#include <cmath>

namespace Zarn {
namespace {

// Leaves the anchors as they are, unlike SetNativeSize.
void SetCustomSize(engine::RawImage& image, engine::Vector2 size) {
    engine::RectTransform& transform = image.GetRectTransform();
    transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    transform.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

} // namespace

// Installed with the other global loaders at launch (Loader::InstallGlobalLoaders).
TextureLoadFunction ViewRawImageBinding::TextureLoader;
TextureSizeFunction ViewRawImageBinding::TextureSizeLoader;

void ViewRawImageBinding::OnEdited() {
    StringBinding::OnEdited();
    Utils::FindOnSelf(*this, RawImage);
}

void ViewRawImageBinding::UpdateScale(float scale) {
    Scale = {scale, scale};
    if (RawImage)
        Resize(false);
}

void ViewRawImageBinding::SetNativeSize(engine::RawImage& image, engine::Vector2 scale) {
    const std::shared_ptr<engine::Texture>& texture = image.GetTexture();
    if (!texture)
        return;
    const engine::Rect uv = image.GetUVRect();
    // A texture 256 pixels wide with a UV width of 0.5 gives 128, and a scale of 1.5 then makes
    // 192. Rounding comes before the scale, so the final size can still be fractional.
    const float width = std::nearbyint(static_cast<float>(texture->Width()) * uv.width);
    const float height = std::nearbyint(static_cast<float>(texture->Height()) * uv.height);
    engine::RectTransform& transform = image.GetRectTransform();
    // With both anchors at one point the size delta is the whole size; with anchors apart it would
    // be added to the stretch.
    transform.SetAnchorMax(transform.GetAnchorMin());
    transform.SetSizeDelta({width * scale.x, height * scale.y});
}

void ViewRawImageBinding::ApplyNewValue(std::string text) {
    if (!RawImage || text.empty())
        return;
    std::shared_ptr<engine::Texture> texture = LoadTexture(text);
    if (!texture)
        return;
    // Set only after a successful load, so a failed one keeps the old picture, name and size, and
    // before Resize, which looks up the recorded size by this name.
    _name = text;
    RawImage->SetTexture(std::move(texture));
    Resize(true);
}

std::shared_ptr<engine::Texture> ViewRawImageBinding::LoadTexture(const std::string& name) {
    return TextureLoader ? TextureLoader(name, AssetBundleName) : nullptr;
}

void ViewRawImageBinding::Resize(bool readSize) {
    if (MakePixelPerfect && !TextureCompressed) {
        SetNativeSize(*RawImage, Scale);
    } else if (MakePixelPerfect) {
        // UpdateScale passes false: the texture is the same, so TextureOriginalSize is used as it
        // stands.
        if (readSize)
            TextureOriginalSize = TextureSizeLoader ? TextureSizeLoader(_name) : engine::Vector2{};
        // A size of practically zero means none is recorded, and the pixel size is used instead.
        if (TextureOriginalSize.x * TextureOriginalSize.x + TextureOriginalSize.y * TextureOriginalSize.y < 1e-10f)
            SetNativeSize(*RawImage, Scale);
        else
            SetCustomSize(*RawImage, {TextureOriginalSize.x * Scale.x, TextureOriginalSize.y * Scale.y});
    } else if (UseCustomSize) {
        SetCustomSize(*RawImage, {CustomSize.x * Scale.x, CustomSize.y * Scale.y});
    }
}

std::shared_ptr<engine::Texture> ViewResourcesRawImageBinding::LoadTexture(const std::string& name) {
    return BuiltInPictures::Texture(name);
}

// TextureCompressed has no effect here, and MakePixelPerfect wins over UseCustomSize.
void ViewResourcesRawImageBinding::Resize(bool) {
    if (MakePixelPerfect)
        SetNativeSize(*RawImage, Scale);
    else if (UseCustomSize)
        SetCustomSize(*RawImage, {CustomSize.x * Scale.x, CustomSize.y * Scale.y});
}

} // namespace Zarn
