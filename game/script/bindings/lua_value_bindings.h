#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/script/bindings/lua_binding_base.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

// The script bindings that carry a followed value onto a property of their control.

class LuaAlignBinding : public LuaBindingBase {};
class LuaAnchorPosBinding : public LuaBindingBase {};
class LuaColorBinding : public LuaBindingBase {};
class LuaDropdownBinding : public LuaBindingBase {};
class LuaLocalEulerAnglesBinding : public LuaBindingBase {};
class LuaRectSizeBinding : public LuaBindingBase {};
class LuaSiblingBinding : public LuaBindingBase {};

/// Names a Lua class for the control.
class LuaBindingClass : public LuaBindingBase {
public:
    std::string ClassName;
    bool OnlySplite = false;
};

/// The transparency of a canvas group.
class LuaCanvasGroupAlphaBinding : public LuaBindingBase {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
};

/// A number within bounds that are fixed or themselves followed members.
class LuaCustomBoundsNumericBinding : public LuaBindingBase {
public:
    double Max = 1.0;
    std::string MaxPath;
    double Min = 0.0;
    std::string MinPath;
};

/// A slider's value.
class LuaSliderBinding : public LuaCustomBoundsNumericBinding {};

/// Dropdown options, with sprites from that bundle.
class LuaDropdownOptionBinding : public LuaBindingBase {
public:
    std::string AssetBundleName;
};

/// The transparency of a graphic.
class LuaGraphicAlphaBinding : public LuaBindingBase {
public:
    engine::Ref<engine::Graphic> graphic;
};

/// The rectangle size of a grid layout, growing vertically or horizontally.
class LuaGridRectSizeBinding : public LuaBindingBase {
public:
    engine::Vector2 cellSize;
    engine::Ref<engine::GridLayoutGroup> layout;
    engine::Ref<engine::RectTransform> _rect;
    bool isVertical = false;
};

/// The sprite of an image by name, from `AssetBundleName` or the default sprite bundle.
class LuaImageBinding : public LuaBindingBase {
public:
    engine::Ref<engine::UIImage> Image;
    std::string AssetBundleName;
    bool MakePixelPerfect = true;
    bool UseCustomSize = false;
    engine::Vector2 CustomSize{100.0f, 100.0f};
    bool UseFixedProportion = false;
    engine::Vector2 FixedSize{100.0f, 100.0f};
    engine::Vector2 Scale{1.0f, 1.0f};
};

/// The colour at the value's index.
class LuaIndexActiveColorBinding : public LuaBindingBase {
public:
    std::vector<engine::Color> Colors;
};

/// The text of an input field.
class LuaInputBinding : public LuaBindingBase {
public:
    std::string Format = "{0}";
};

/// A list of item instances, one per element, each run by the Lua script named.
class LuaItemCollectionBinding : public LuaBindingBase {
public:
    engine::Vector3 LocalScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> Template;
    std::string TemplatePathInAssetBundle;
    std::string LuaScriptName;
};

/// A selection mark over the selected list item; odd and even items may be offset apart.
class LuaItemSelectedBinding : public LuaBindingBase {
public:
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<engine::RectTransform> tempRect;
    engine::Vector3 anchorPos;
    bool defaultShow = true;
    bool oddDiffEven = false;
    engine::Vector3 evenOffset;
    std::int32_t sibling = 0;
};

/// The local scale.
class LuaLocalScaleBinding : public LuaBindingBase {
public:
    bool ModifyRectSize = true;
    std::string ImgBinding;
};

/// How `LuaMultiTextBinding` changes the formatted text.
enum class MODIFIER : std::int32_t { None = 0, ToUppercase = 1, ToLowercase = 2, Custom = 255 };

/// A text formatted from several members.
class LuaMultiTextBinding : public LuaBindingBase {
public:
    std::string Format;
    MODIFIER Modifier = MODIFIER::None;
    std::vector<std::string> Paths;
};

/// A text that may overflow.
class LuaOverflowTextBinding : public LuaBindingBase {
public:
    std::string Format = "{0}";
};

/// The position; `Space` 1 is local.
class LuaPositionBinding : public LuaBindingBase {
public:
    engine::Vector3 Position;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    std::int32_t Space = 1;
};

/// A template made under the control and run by a Lua class.
class LuaTemplateBinding : public LuaBindingBase {
public:
    engine::Ref<engine::GameObject> Template;
    std::string ClassName;
    std::string TemplatePath;
    bool LoadWhenCreated = true;
    std::int32_t SiblingIndex = 0;
    bool ResetPos = false;
    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    engine::Vector2 SizeDelta;
    engine::Ref<engine::GameObject> Go;
    std::map<std::string, engine::Ref<engine::GameObject>> AllObjs;
};

/// The texture of a raw image by name, with its original size.
class LuaRawImageBinding : public LuaBindingBase {
public:
    engine::Vector2 CustomSize{100.0f, 100.0f};
    bool MakePixelPerfect = true;
    engine::Ref<engine::RawImage> RawImage;
    std::string AssetBundleName;
    engine::Vector2 Scale{1.0f, 1.0f};
    bool TextureCompressed = false;
    engine::Vector2 TextureOriginalSize;
    bool UseCustomSize = false;
};

/// A number that rolls to its new value, with a damped wobble of `targetImg`.
class LuaRollTextBinding : public LuaBindingBase {
public:
    /// The wobble's default: eight keys through zero, dying away.
    static engine::AnimationCurve DefaultDeformEase();

    std::string Format = "{0}";
    engine::Ref<engine::Text> label;
    bool ignoreTimeScale = true;
    bool ignoreFirst = true;
    float rollSpeed = 1.0f;
    bool isForbidden = false;
    engine::Ref<engine::Transform> targetImg;
    float deformDuration = 1.0f;
    engine::AnimationCurve deformEase = DefaultDeformEase();
};

/// The rotation.
class LuaRotationBinding : public LuaBindingBase {
public:
    std::int32_t Space = 0;
};

/// The scale.
class LuaScaleBinding : public LuaBindingBase {
public:
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
};

/// A text cut with an ellipsis.
class LuaTextEllipsisBinding : public LuaBindingBase {
public:
    std::string Format;
};

} // namespace Zarn
