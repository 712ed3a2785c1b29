#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

#include <ranges>
#include <string>

namespace engine {
class AnimationCurve;
class Camera;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

/// Readable texts of values, collections, curves and engine objects, for logs. See
/// `ExtensionsHelper` for the formats.
namespace Zarn::Extensions {

/// A dictionary or list with its contents; anything else as `ObjectToString(origin, 1)`, so the
/// members of a game object are written one level deep.
std::string ToStringExt(const engine::Value& origin);
std::string ToStringExt(const engine::ValueDict& origin);
std::string ToStringExt(const engine::ByteDict& origin);
std::string ToStringExt(const engine::ValueList& origin);

/// Any other sequence of values, such as a vector of ids, written as a list.
template <std::ranges::input_range Range>
    requires(!std::same_as<std::remove_cvref_t<Range>, engine::ValueList> &&
             !std::same_as<std::remove_cvref_t<Range>, std::string> &&
             std::constructible_from<engine::Value, std::ranges::range_reference_t<Range>>)
std::string ToStringExt(const Range& origin) {
    engine::ValueList list;
    for (auto&& element : origin)
        list.Add(engine::Value(element));
    return ToStringExt(list);
}

/// "null" for a missing camera, else its name, type and view settings in one line.
std::string ToStringExt(const engine::Camera* origin);
/// "null" for a missing or destroyed transform, else its name, type, world and local placement.
std::string ToStringExt(const engine::Transform* origin);
/// The same for a UI rectangle, followed by its anchors, offsets and size delta.
std::string ToStringExt(const engine::RectTransform* origin);
/// "null" for a missing or destroyed scene object, else its name, type, activity, tag and layer.
std::string ToStringExt(const engine::GameObject* origin);
// No rigid body text: the engine has no rigid bodies, its physics answers queries only.

/// The keys of a curve as a JSON array of {"time","value","outTangent","inTangent"} objects.
std::string ToJson(const engine::AnimationCurve& curve);

} // namespace Zarn::Extensions
