/*
 * Turns values, collections, scene objects and curves into text for logs. Collections and plain
 * values go to ExtensionsHelper, while cameras, transforms and game objects fill an array of
 * values that the formatter puts into a fixed pattern. The position of each value in that array is
 * its placeholder number, so a pattern and its array must change together. Nothing here changes
 * the object it describes.
 */
#include "game/core/extensions/readable_text.h"

#include "engine/base/formatter.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/extensions/extensions_helper.h"
#include "game/core/extensions/type_name.h"

namespace Zarn::Extensions {
namespace {

// clang-format off
constexpr std::string_view kCameraFormat = "name:{0}({1}), fieldOfView:{2}, nearClipPlane:{3}, farClipPlane:{4}, aspect:{5}, orthographic:{6}, orthographicSize:{7}, rect:{8}, pixelRect:{9}, pixelHeight:{10}, pixelWidth:{11}, cullingMask:{12}, depth:{13}, clearFlags:{14}";
constexpr std::string_view kTransformFormat = "name:{0}({1}), position:{2}, eulerAngles:{3}, localPosition:{4}, localEulerAngles:{5}, localScale:{6}";
constexpr std::string_view kRectTransformFormat = "name:{0}({1}), position:{2}, eulerAngles:{3}, localPosition:{4}, localEulerAngles:{5}, localScale:{6}, anchorMax:{7}, anchorMin:{8}, offsetMax:{9}, offsetMin:{10}, sizeDelta:{11}";
constexpr std::string_view kGameObjectFormat = "name:{0}({1}), activeInHierarchy:{2}, activeSelf:{3}, tag:{4}, layer:{5}, isStatic:{6}, hideFlags:{7}";
// clang-format on

std::string RectText(float x, float y, float width, float height) {
    // F2 rounds to two decimals, so a width of 0.5 reads "width:0.50".
    return engine::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

} // namespace

// Dictionaries are tested first, then lists. Whatever is left, a none included, is written by
// ObjectToString with a depth of 1.
std::string ToStringExt(const engine::Value& origin) {
    if (origin.AsDict() || origin.AsByteDict())
        return ExtensionsHelper::DictionaryToString(origin, false);
    if (origin.AsList())
        return ExtensionsHelper::ListToString(origin, false);
    return ExtensionsHelper::ObjectToString(origin, 1);
}

std::string ToStringExt(const engine::ValueDict& origin) {
    return ExtensionsHelper::DictionaryToString(origin, false);
}

std::string ToStringExt(const engine::ByteDict& origin) {
    return ExtensionsHelper::DictionaryToString(origin, false);
}

std::string ToStringExt(const engine::ValueList& origin) {
    return ExtensionsHelper::ListToString(origin, false);
}

// Only null is tested here, so the caller must pass a camera that still exists.
std::string ToStringExt(const engine::Camera* origin) {
    if (!origin)
        return "null";
    const engine::Camera& c = *origin;
    // The four entries are used in the order x, y, width, height. They are cast to float because
    // RectText serves both this rectangle and the camera's own `rect`.
    const auto pixels = c.PixelRect();
    // Fifteen values for {0} to {14}. Height comes before width, as in the pattern; swapping the
    // two would mislabel them without any error.
    const engine::Value args[] = {
        c.GetName(),
        FullTypeName(typeid(engine::Camera)),
        c.fieldOfView,
        c.nearClipPlane,
        c.farClipPlane,
        c.Aspect(),
        c.orthographic,
        c.orthographicSize,
        RectText(c.rect.x, c.rect.y, c.rect.width, c.rect.height),
        RectText(static_cast<float>(pixels[0]), static_cast<float>(pixels[1]), static_cast<float>(pixels[2]),
                 static_cast<float>(pixels[3])),
        c.PixelHeight(),
        c.PixelWidth(),
        static_cast<std::int32_t>(c.cullingMask),
        c.depth,
        c.clearFlags,
    };
    return engine::Formatter::Format(kCameraFormat, args);
}

// IsLive turns away a destroyed transform as well as null, before any getter is called on it.
std::string ToStringExt(const engine::Transform* origin) {
    if (!engine::Object::IsLive(origin))
        return "null";
    const engine::Transform& t = *origin;
    const engine::Value args[] = {t.GetName(),          FullTypeName(typeid(engine::Transform)),
                                  t.GetPosition(),      t.GetEulerAngles(),
                                  t.GetLocalPosition(), t.GetLocalEulerAngles(),
                                  t.GetLocalScale()};
    return engine::Formatter::Format(kTransformFormat, args);
}

std::string ToStringExt(const engine::RectTransform* origin) {
    if (!engine::Object::IsLive(origin))
        return "null";
    const engine::RectTransform& r = *origin;
    // Name and placement come from the transform behind the rectangle, while anchors, offsets and
    // size delta come from the rectangle itself. The type written is still RectTransform.
    const engine::Transform& t = r.GetTransform();
    const engine::Value args[] = {t.GetName(),          FullTypeName(typeid(engine::RectTransform)),
                                  t.GetPosition(),      t.GetEulerAngles(),
                                  t.GetLocalPosition(), t.GetLocalEulerAngles(),
                                  t.GetLocalScale(),    r.GetAnchorMax(),
                                  r.GetAnchorMin(),     r.GetOffsetMax(),
                                  r.GetOffsetMin(),     r.GetSizeDelta()};
    return engine::Formatter::Format(kRectTransformFormat, args);
}

std::string ToStringExt(const engine::GameObject* origin) {
    if (!engine::Object::IsLive(origin))
        return "null";
    // The layer is written by its name, not its number. The last two values are constants that
    // fill {6} and {7}.
    const engine::GameObject& o = *origin;
    // With no editor nothing is marked static or hidden.
    const engine::Value args[] = {o.GetName(),
                                  FullTypeName(typeid(engine::GameObject)),
                                  o.IsActiveInHierarchy(),
                                  o.IsActiveSelf(),
                                  o.GetTag(),
                                  engine::Layers::LayerToName(o.GetLayer()),
                                  false,
                                  "None"};
    return engine::Formatter::Format(kGameObjectFormat, args);
}

// A curve without keys gives "[]"; two keys give two objects with one comma between them.
std::string ToJson(const engine::AnimationCurve& curve) {
    std::string text = "[";
    for (const engine::Keyframe& key : curve.Keys()) {
        // The text holds only "[" before the first key, so a length above 1 means that an object
        // has been written and a comma is due.
        if (text.size() > 1)
            text += ",";
        // Doubled braces come out as single ones; the single braces around the numbers are
        // placeholders. The outgoing tangent is written before the incoming one.
        text += engine::Format("{{\"time\":{0},\"value\":{1},\"outTangent\":{2},\"inTangent\":{3}}}", key.time,
                               key.value, key.outTangent, key.inTangent);
    }
    return text + "]";
}

} // namespace Zarn::Extensions
