#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/script/bindings/lua_binding_base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The kind of component `LuaComponentBinding` hands to the page's Lua code.
enum class COMPONENT_TYPE : std::int32_t {
    Transform = 0,
    RectTransform = 1,
    SceneObject = 2,
    ScrollView = 3,
    Image = 4,
    RawImage = 5,
    Text = 6,
    CanvasGroup = 7,
    Animation = 8,
    ParticleSystem = 9,
    GridLayoutGroup = 10,
    Slider = 11,
    InputField = 12,
    EmojiInputField = 13,
    ViewUnitTweener = 14,
    Animator = 15,
    LayoutElement = 16,
    LinkImageText = 17,
    AdvancedImage = 18,
    UIParticleLoader = 19,
    SpriteRenderer = 20,
    TextMesh = 21,
    Graphic = 22,
    MeshRenderer = 23,
    HorizontalLayoutGroup = 24,
    UIParticleSystem = 25,
    RectTransformListener = 26,
    ScrollRectRef = 27,
    AdvancedDropdown = 28,
    Toggle = 29,
};

/// Hands the page's Lua code a component of the kind `enum_type`, on the object `SceneObjectStr`
/// names (a path below this one; empty for this object).
class LuaComponentBinding : public LuaBindingBase {
public:
    COMPONENT_TYPE enum_type = COMPONENT_TYPE::Transform;
    std::string SceneObjectStr;
};

/// The kind of host object the Lua code of a page binds to.
enum class LuaUIBindType : std::int32_t {
    AbstractPage = 0,
    AbstractBubble = 1,
    AppEntity = 2,
    InGameTopData = 3,
    TimeInGameTopData = 4,
    CampScoreInGameTopData = 5,
    Null = 999,
};

/// Marks an object whose Lua code binds to a host object of `bindType`, with the objects it
/// hands that code.
class LuaInterfaceBinding : public engine::Component {
public:
    LuaUIBindType bindType = LuaUIBindType::AbstractPage;
    std::vector<engine::Ref<engine::GameObject>> BindObjects;
};

} // namespace Zarn
