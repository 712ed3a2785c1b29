#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/boolean_binding.h"
#include "game/ui/binding/index_active_binding.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One of two sprites by the state, each sized to its own size times the state's scale.
class ViewActiveImageBinding : public BooleanBinding {
public:
    std::string ActivePath;
    engine::Vector2 ActiveScale{1.0f, 1.0f};
    std::string DeactivePath;
    engine::Vector2 DeactiveScale{1.0f, 1.0f};
    engine::Ref<engine::UIImage> Image;
    std::string AssetBundleName;
    bool MakePixelPerfect = true;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
    virtual std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);
};

/// As `ViewActiveImageBinding`, with sprites from the runtime loader.
class ViewRuntimeActiveImageBinding : public ViewActiveImageBinding {
protected:
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) override;
};

/// One of two textures by the state.
class ViewActiveRawImageBinding : public BooleanBinding {
public:
    std::string AssetBundleName;
    std::string ActivePath;
    engine::Vector2 ActiveScale{1.0f, 1.0f};
    std::string DeactivePath;
    engine::Vector2 DeactiveScale{1.0f, 1.0f};
    bool MakePixelPerfect = true;
    engine::Ref<engine::RawImage> RawImage;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

/// The sprite an index picks from `ImagePaths`.
class ViewIndexActiveImageBinding : public IndexActiveBinding {
public:
    engine::Ref<engine::UIImage> Image;
    std::string AssetBundleName;
    std::vector<std::string> ImagePaths;
    bool MakePixelPerfect = true;
    engine::Vector2 Scale{1.0f, 1.0f};

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

/// The texture an index picks from `ImagePaths`.
class ViewIndexActiveRawImageBinding : public IndexActiveBinding {
public:
    std::vector<std::string> ImagePaths;
    bool MakePixelPerfect = true;
    engine::Ref<engine::RawImage> RawImage;
    std::string AssetBundleName;
    engine::Vector2 Scale{1.0f, 1.0f};

    void OnEdited() override;

protected:
    void ApplyNewValue(int index) override;
};

/// The state as the button's interactable flag and as one of two sprites.
class ViewButtonSpriteInteractableBinding : public BooleanBinding {
public:
    std::string AssetBundleName;
    std::string ActivePath;
    std::string DeactivePath;
    bool MakePixelPerfect = true;
    engine::Vector2 ActiveScale{1.0f, 1.0f};
    engine::Vector2 DeactiveScale{1.0f, 1.0f};
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::UIImage> Image;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

} // namespace Zarn
