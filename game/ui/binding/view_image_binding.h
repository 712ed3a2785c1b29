#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/string_binding.h"

#include <functional>
#include <memory>
#include <string>

namespace Zarn {

/// Picture loaders the image bindings ask; start-up installs them. A name that names nothing
/// gives none.
using SpriteLoadFunction =
    std::function<std::shared_ptr<engine::Sprite>(const std::string& name, const std::string& bundle)>;
using RuntimeSpriteLoadFunction = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

/// Shows the sprite a text property names, then sizes the image: to the sprite's own size times
/// `Scale`, or to `CustomSize` times `Scale`, optionally keeping the sprite's aspect with the
/// length on `FixedAxis` fixed.
class ViewImageBinding : public StringBinding {
public:
    /// Name and bundle to sprite; an empty bundle is the loader's own default.
    static SpriteLoadFunction SpriteLoader;

    engine::Vector2 CustomSize{100.0f, 100.0f};
    engine::Ref<engine::UIImage> Image;
    std::string AssetBundleName;
    bool MakePixelPerfect = true;
    engine::Vector2 Scale{1.0f, 1.0f};
    bool UseCustomSize = false;
    bool FixedLength = false;
    engine::RectTransform::Axis FixedAxis = engine::RectTransform::Axis::Horizontal;

    void OnEdited() override;
    /// A new scale on both axes, sized again with the sprite already shown.
    void UpdateScale(float scale);

    /// The sprite's pixel size over the image's pixels per unit, times `scale`; the rectangle
    /// stops stretching. Nothing without a sprite.
    static void SetNativeSize(engine::UIImage& image, engine::Vector2 scale);

protected:
    void ApplyNewValue(std::string text) override;
    /// The sprite for a name, from this binding's source.
    virtual std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
    /// Sizes the image after a sprite was set.
    virtual void Resize();
};

/// Sprites from the pictures built into the application; sized without a fixed axis.
class ViewResourcesImageBinding : public ViewImageBinding {
protected:
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) override;
    void Resize() override;
};

/// Sprites from the runtime loader, which scripts or other code fill; with none, nothing shows.
class ViewRuntimeImageBinding : public ViewResourcesImageBinding {
public:
    static RuntimeSpriteLoadFunction RuntimeSpriteLoader;

protected:
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) override;
};

} // namespace Zarn
