#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/text/text_generation_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/script/bindings/lua_binding_base.h"

#include <cstdint>
#include <string>

namespace Zarn {

// The two-state script bindings: each drives one property of its control from the result of its
// test, with fixed values for true and false.

/// The object active on true.
class LuaActiveBinding : public LuaBoolBinding {};

/// The graphic shown on true.
class LuaVisibleBinding : public LuaBoolBinding {
public:
    engine::Ref<engine::Graphic> Graphic;
};

/// The toggle on on true.
class LuaToggleBinding : public LuaBoolBinding {};

/// The control interactable on true.
class LuaInteractableBinding : public LuaBoolBinding {};

/// A canvas group's transparency for true and false.
class LuaActiveAlphaBinding : public LuaBoolBinding {
public:
    float ActiveAlpha = 1.0f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float DeactiveAlpha = 0.0f;
};

/// The anchored position for true and false.
class LuaActiveAnchorPositionBinding : public LuaBoolBinding {
public:
    engine::Vector2 ActivePosition;
    engine::Vector2 DeactivePosition;
};

/// The rectangle's offsets for true and false.
class LuaActiveAnchorRectBinding : public LuaBoolBinding {
public:
    engine::Vector2 ActiveOffsetMin;
    engine::Vector2 ActiveOffsetMax;
    engine::Vector2 DeactiveOffsetMin;
    engine::Vector2 DeactiveOffsetMax;
};

/// The colour of a graphic for true and false.
class LuaActiveColorBinding : public LuaBoolBinding {
public:
    engine::Color ActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color DeactiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Graphic> Graphic;
};

/// The sprite and scale of an image for true and false.
class LuaActiveImageBinding : public LuaBoolBinding {
public:
    std::string ActivePath;
    engine::Vector2 ActiveScale{1.0f, 1.0f};
    std::string DeactivePath;
    engine::Vector2 DeactiveScale{1.0f, 1.0f};
    engine::Ref<engine::UIImage> Image;
    std::string AssetBundleName;
    bool MakePixelPerfect = true;
};

/// The texture and scale of a raw image for true and false.
class LuaActiveRawImageBinding : public LuaBoolBinding {
public:
    std::string ActivePath;
    std::string AssetBundleName;
    engine::Vector2 ActiveScale{1.0f, 1.0f};
    std::string DeactivePath;
    std::string DeactiveAssetBundleName;
    engine::Vector2 DeactiveScale{1.0f, 1.0f};
    engine::Ref<engine::RawImage> RawImage;
    bool MakePixelPerfect = true;
};

/// The position for true and false; `Space` 1 is local.
class LuaActivePositionBinding : public LuaBoolBinding {
public:
    engine::Vector3 ActivePosition;
    engine::Vector3 DeactivePosition;
    std::int32_t Space = 1;
};

/// How the template of `LuaActiveTemplateLoaderBinding` is loaded: by the particle or the UI
/// template loader.
enum class LoadType : std::int32_t { ParticleTemplateLoader = 0, UITemplateLoader = 1 };

/// A template shown on true.
class LuaActiveTemplateLoaderBinding : public LuaBoolBinding {
public:
    std::string TemplatePath;
    std::int32_t SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    engine::Vector2 SizeDelta;
    LoadType loadtype = LoadType::ParticleTemplateLoader;
};

/// The rectangle's size for true and false.
class LuaActiveRectSizeBinding : public LuaBoolBinding {
public:
    engine::Vector2 ActiveRectSize;
    engine::Vector2 DeActiveRectSize;
};

/// The rotation for true and false.
class LuaActiveRotationBinding : public LuaBoolBinding {
public:
    engine::Vector3 ActiveAngles;
    engine::Vector3 DeActiveAngles;
};

/// The sibling order for true and false.
class LuaActiveSiblingIndexBinding : public LuaBoolBinding {
public:
    std::int32_t ActiveSiblingIndex = 0;
    std::int32_t DeactiveSiblingIndex = 0;
};

/// The text alignment for true and false.
class LuaActiveTextAlignmentBinding : public LuaBoolBinding {
public:
    engine::TextAnchor ActiveAlignment = engine::TextAnchor::UpperLeft;
    engine::TextAnchor InactiveAlignment = engine::TextAnchor::UpperLeft;
};

/// A fixed text for true and false.
class LuaActiveTextBinding : public LuaBoolBinding {
public:
    std::string ActiveText;
    std::string DeactiveText;
};

/// A selection image template shown on true.
class LuaItemSelectedImageBinding : public LuaBoolBinding {
public:
    std::string imgTemplateName;
    engine::Vector2 rectSize;
};

} // namespace Zarn
