#pragma once

#include "engine/math/vector.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"
#include "game/ui/binding/string_binding.h"

#include <functional>
#include <memory>
#include <string>

namespace Zarn {

using TextureLoadFunction =
    std::function<std::shared_ptr<engine::Texture>(const std::string& name, const std::string& bundle)>;
using TextureSizeFunction = std::function<engine::Vector2(const std::string& name)>;

/// Shows the texture a text property names on a raw image, then sizes it: to the texture's
/// size times `Scale` (for a compressed texture, the display size the size table records), or
/// to `CustomSize` times `Scale`.
class ViewRawImageBinding : public StringBinding {
public:
    static TextureLoadFunction TextureLoader;
    /// The display size recorded for a texture; zero when none is.
    static TextureSizeFunction TextureSizeLoader;

    engine::Vector2 CustomSize{100.0f, 100.0f};
    bool MakePixelPerfect = true;
    engine::Ref<engine::RawImage> RawImage;
    std::string AssetBundleName;
    engine::Vector2 Scale{1.0f, 1.0f};
    /// The texture's pixels in the bundle are not its display size.
    bool TextureCompressed = false;
    engine::Vector2 TextureOriginalSize;
    bool UseCustomSize = false;

    void OnEdited() override;
    virtual void UpdateScale(float scale);

    /// The texture's pixels times the part shown, rounded, times `scale`; the rectangle stops
    /// stretching. Nothing without a texture.
    static void SetNativeSize(engine::RawImage& image, engine::Vector2 scale);

protected:
    void ApplyNewValue(std::string text) override;
    virtual std::shared_ptr<engine::Texture> LoadTexture(const std::string& name);
    virtual void Resize(bool readSize);

    std::string _name;
};

/// Textures from the pictures built into the application, never resized by the size table.
class ViewResourcesRawImageBinding : public ViewRawImageBinding {
protected:
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& name) override;
    void Resize(bool readSize) override;
};

} // namespace Zarn
