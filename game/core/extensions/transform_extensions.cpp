/*
 * Edits and searches transforms, computes box corners and plays animation clips as routines. The
 * one-component setters all go through one template that reads a vector, changes one part and
 * writes it back. The clip player picks one of two routines, by game time or by real time, and
 * both end with the same one-frame wait and callback. The routines hold a checked reference to the
 * animation and test it again after each wait.
 */
#include "game/core/extensions/transform_extensions.h"

#include "engine/animation/animation.h"
#include "engine/base/errors.h"
#include "engine/base/regex.h"
#include "engine/scene/time.h"
#include "game/core/time/yielders.h"

#include <algorithm>

using engine::Transform;
using engine::Vector3;

namespace Zarn::Extensions {

namespace {

// Replaces one component of a vector read from and written back to a transform.
template <auto Get, auto Set>
Transform& Replace(Transform& transform, float Vector3::* component, float value) {
    // The getter returns a copy, so changing `v` alone does nothing until the setter writes it
    // back. Getter and setter must belong to the same space: a world getter paired with a local
    // setter would move the transform.
    Vector3 v = (transform.*Get)();
    v.*component = value;
    (transform.*Set)(v);
    return transform;
}

// The clip name is taken by value because the routine keeps its parameters across waits, when the
// caller's string may be gone.
engine::Routine PlayInGameTime(engine::Ref<engine::Animation> animation, std::string clipName,
                               engine::Delegate<void()> onComplete) {
    if (animation)
        animation->Play(clipName);
    // The test is for the whole animation, not for this clip, so another clip still playing delays
    // the end. The reference is tested first on each pass because the animation may be destroyed
    // during the wait.
    while (animation && animation->IsPlaying())
        co_await Yielders::EndOfFrame();
    // This wait is reached even when there is no animation, so the callback never runs within the
    // routine's first step.
    co_await engine::NextFrame{};
    if (onComplete)
        onComplete();
}

// The animation's own step moves clips in game time, which hardly moves while the game is paused;
// this one sets the clip's place from real time on every frame and shows it.
engine::Routine PlayInRealTime(engine::Ref<engine::Animation> animation, std::string clipName,
                               engine::Delegate<void()> onComplete) {
    // For an unknown clip the loop is skipped, but the callback still follows.
    bool playing = animation && animation->GetState(clipName) != nullptr;
    if (playing)
        animation->Play(clipName);
    float progress = 0.0f;
    double lastFrame = engine::Time::RealTimeSinceStartup();
    while (playing) {
        // Looked up on every pass: adding clips may move the states.
        engine::AnimationState* state = animation ? animation->GetState(clipName) : nullptr;
        // Leaving the loop here still leads to the final wait and the callback, so code waiting
        // for the end is not left hanging.
        if (state == nullptr)
            break;
        const double now = engine::Time::RealTimeSinceStartup();
        // Adds the real time since the last pass. With a clip of 1.0 s and passes at 0, 0.4, 0.8
        // and 1.2 s, the fourth pass reaches 1.2 and ends the clip.
        progress += static_cast<float>(now - lastFrame);
        lastFrame = now;
        state->time = progress;
        animation->Sample(clipName, progress);
        // Tested after sampling, so the pose at or past the end is shown before the clip stops. A
        // loop restarts at exactly 0; the time beyond the length is not carried over.
        if (progress >= state->clip->Length()) {
            if (state->wrapMode == engine::WrapMode::Loop)
                progress = 0.0f;
            else
                playing = false;
        }
        co_await Yielders::EndOfFrame();
    }
    co_await engine::NextFrame{};
    if (onComplete)
        onComplete();
}

} // namespace

engine::Routine Play(engine::Animation& animation, std::string clipName, bool useTimeScale,
                     engine::Delegate<void()> onComplete) {
    // The routine keeps a checked reference, never the animation itself: it may outlive it.
    if (useTimeScale)
        return PlayInGameTime(engine::Ref<engine::Animation>(animation), std::move(clipName), std::move(onComplete));
    return PlayInRealTime(engine::Ref<engine::Animation>(animation), std::move(clipName), std::move(onComplete));
}

Transform& LocalIdentity(Transform& transform) {
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(Vector3::One());
    return transform;
}

Transform& LocalPositionX(Transform& transform, float x) {
    return Replace<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, &Vector3::x, x);
}
Transform& LocalPositionY(Transform& transform, float y) {
    return Replace<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, &Vector3::y, y);
}
Transform& LocalPositionZ(Transform& transform, float z) {
    return Replace<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, &Vector3::z, z);
}
Transform& PositionX(Transform& transform, float x) {
    return Replace<&Transform::GetPosition, &Transform::SetPosition>(transform, &Vector3::x, x);
}
Transform& PositionY(Transform& transform, float y) {
    return Replace<&Transform::GetPosition, &Transform::SetPosition>(transform, &Vector3::y, y);
}
Transform& PositionZ(Transform& transform, float z) {
    return Replace<&Transform::GetPosition, &Transform::SetPosition>(transform, &Vector3::z, z);
}
Transform& EulerAnglesX(Transform& transform, float x) {
    return Replace<&Transform::GetEulerAngles, &Transform::SetEulerAngles>(transform, &Vector3::x, x);
}
Transform& EulerAnglesY(Transform& transform, float y) {
    return Replace<&Transform::GetEulerAngles, &Transform::SetEulerAngles>(transform, &Vector3::y, y);
}
Transform& EulerAnglesZ(Transform& transform, float z) {
    return Replace<&Transform::GetEulerAngles, &Transform::SetEulerAngles>(transform, &Vector3::z, z);
}
Transform& LocalEulerAnglesX(Transform& transform, float x) {
    return Replace<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, &Vector3::x, x);
}
Transform& LocalEulerAnglesY(Transform& transform, float y) {
    return Replace<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, &Vector3::y, y);
}
Transform& LocalEulerAnglesZ(Transform& transform, float z) {
    return Replace<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, &Vector3::z, z);
}
Transform& LocalScaleX(Transform& transform, float x) {
    return Replace<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, &Vector3::x, x);
}
Transform& LocalScaleY(Transform& transform, float y) {
    return Replace<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, &Vector3::y, y);
}

// Only local values are copied, so under a different parent the two transforms can stand at
// different places in the world.
void CopyDataFromTrans(Transform& selfTrans, const Transform& fromTrans) {
    selfTrans.SetLocalPosition(fromTrans.GetLocalPosition());
    selfTrans.SetLocalRotation(fromTrans.GetLocalRotation());
    selfTrans.SetLocalScale(fromTrans.GetLocalScale());
}

Vector3 GetPostion(const engine::Matrix4x4& matrix4X4) {
    return matrix4X4.GetPosition();
}

// Scale is set locally but rotation and position in world space, so the scale of a parent still
// multiplies the one set here.
void Matrix4x4(Transform& transfrom, const engine::Matrix4x4& matrix4X4) {
    transfrom.SetLocalScale(matrix4X4.LossyScale());
    transfrom.SetRotation(matrix4X4.Rotation());
    transfrom.SetPosition(matrix4X4.GetPosition());
}

Transform* FindChildByPath(const Transform& selfTrans, std::string_view path) {
    // The view cannot be edited, so the dots are replaced in a copy: "Panel.Button" is looked up
    // as "Panel/Button".
    std::string slashed(path);
    std::ranges::replace(slashed, '.', '/');
    return selfTrans.Find(slashed);
}

std::string GetDisplayHierarchy(const Transform* transform) {
    if (transform == nullptr)
        return "null";
    std::string path = transform->GetGameObject().GetName();
    // Each parent is put in front, so "Button" grows to "Panel\Button" and then
    // "Root\Panel\Button".
    for (const Transform* parent = transform->GetParent(); parent != nullptr; parent = parent->GetParent())
        path = parent->GetGameObject().GetName() + "\\" + path;
    return path;
}

// Grandchildren are not visited. The pointers refer to the children themselves, so they hold only
// as long as those exist.
std::vector<Transform*> Find(const Transform& transform, const engine::Regex& regex) {
    std::vector<Transform*> found;
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = transform.GetChild(i);
        if (regex.IsMatch(child.GetGameObject().GetName()))
            found.push_back(&child);
    }
    return found;
}

// Stops at the first match in child order and gives null when no child matches.
Transform* FindFirst(const Transform& transform, const engine::Regex& regex) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = transform.GetChild(i);
        if (regex.IsMatch(child.GetGameObject().GetName()))
            return &child;
    }
    return nullptr;
}

std::array<Vector3, 8> GetCorner(const engine::Bounds& bounds) {
    std::array<Vector3, 8> corners;
    GetCorner(bounds, corners);
    return corners;
}

void GetCorner(const engine::Bounds& bounds, std::span<Vector3> corners) {
    // Checked before anything is written, so a span that is too short is left unchanged.
    if (corners.size() < 8)
        throw engine::ArgumentError("corners must hold at least 8 points");
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // For min (0,0,0) and max (1,2,3), entries 2 to 4 are (1,0,0), (0,0,3), (1,0,3) and entries 5
    // to 7 are (0,2,3), (1,2,0), (0,2,0).
    const Vector3 s = bounds.Size();
    corners[0] = max;
    corners[1] = min;
    corners[2] = {min.x + s.x, min.y, min.z};
    corners[3] = {min.x, min.y, min.z + s.z};
    corners[4] = {min.x + s.x, min.y, min.z + s.z};
    corners[5] = {max.x - s.x, max.y, max.z};
    corners[6] = {max.x, max.y, max.z - s.z};
    corners[7] = {max.x - s.x, max.y, max.z - s.z};
}

} // namespace Zarn::Extensions
