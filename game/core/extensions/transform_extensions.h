#pragma once

#include "engine/base/delegate.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class Regex;
class Transform;
} // namespace engine

/// Small edits and queries of transforms, boxes and components. Each setter returns the transform
/// it changed, so that calls chain.
namespace Zarn::Extensions {

/// Local position zero, rotation identity, scale one.
engine::Transform& LocalIdentity(engine::Transform& transform);
// One component of a vector replaced, the others kept. Euler angles in degrees.
engine::Transform& LocalPositionX(engine::Transform& transform, float x);
engine::Transform& LocalPositionY(engine::Transform& transform, float y);
engine::Transform& LocalPositionZ(engine::Transform& transform, float z);
engine::Transform& PositionX(engine::Transform& transform, float x);
engine::Transform& PositionY(engine::Transform& transform, float y);
engine::Transform& PositionZ(engine::Transform& transform, float z);
engine::Transform& EulerAnglesX(engine::Transform& transform, float x);
engine::Transform& EulerAnglesY(engine::Transform& transform, float y);
engine::Transform& EulerAnglesZ(engine::Transform& transform, float z);
engine::Transform& LocalEulerAnglesX(engine::Transform& transform, float x);
engine::Transform& LocalEulerAnglesY(engine::Transform& transform, float y);
engine::Transform& LocalEulerAnglesZ(engine::Transform& transform, float z);
engine::Transform& LocalScaleX(engine::Transform& transform, float x);
engine::Transform& LocalScaleY(engine::Transform& transform, float y);

/// Copies the local position, rotation and scale of `fromTrans`.
void CopyDataFromTrans(engine::Transform& selfTrans, const engine::Transform& fromTrans);
/// The translation column of a matrix.
engine::Vector3 GetPostion(const engine::Matrix4x4& matrix4X4);
/// Places the transform by a matrix: local scale from its lossy scale, then world rotation and
/// position.
void Matrix4x4(engine::Transform& transfrom, const engine::Matrix4x4& matrix4X4);

/// The descendant at a dotted path ("Panel.Button"), or null. A name that holds a dot of its own
/// cannot be reached this way.
engine::Transform* FindChildByPath(const engine::Transform& selfTrans, std::string_view path);
/// The names from the root down, joined by "\"; "null" for no transform.
std::string GetDisplayHierarchy(const engine::Transform* transform);
/// The direct children whose names the pattern matches, in child order.
std::vector<engine::Transform*> Find(const engine::Transform& transform, const engine::Regex& regex);
engine::Transform* FindFirst(const engine::Transform& transform, const engine::Regex& regex);

/// The eight corners of a box: 0 max, 1 min, 2 to 4 the rest of the bottom face, 5 to 7 the rest
/// of the top face.
std::array<engine::Vector3, 8> GetCorner(const engine::Bounds& bounds);
/// The same corners into the first eight entries; throws `ArgumentError` when there are fewer.
void GetCorner(const engine::Bounds& bounds, std::span<engine::Vector3> corners);

/// The object's component of type T, added when it has none.
template <typename T>
T& GetOrAddComponent(engine::GameObject& obj) {
    if (T* existing = obj.GetComponent<T>())
        return *existing;
    return obj.AddComponent<T>();
}

/// A routine, not yet started, that plays the clip `clipName` and then calls `onComplete` (when
/// set) one frame after the clip ends. With `useTimeScale` the clip runs in game time and ends when
/// the animation plays nothing more. Without it the routine drives the clip itself in real time,
/// so it plays on while the game is paused; a looping clip then never ends, any other wrap mode
/// ends at the clip's length. An unknown clip, or an animation destroyed on the way, ends the
/// routine as though the clip had ended. Stopping the routine (with the component that runs it)
/// skips `onComplete`.
engine::Routine Play(engine::Animation& animation, std::string clipName, bool useTimeScale,
                     engine::Delegate<void()> onComplete);

} // namespace Zarn::Extensions
