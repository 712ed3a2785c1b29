/*
 * Searches a hierarchy by name and turns transforms toward a direction, working only on what the
 * caller passes in.
 */
#include "game/core/scene/transform_helper.h"

#include "engine/scene/game_object.h"

namespace {

// Below this squared length a direction counts as zero.
constexpr float kZeroDirectionSqr = 1e-10f;

} // namespace

engine::Transform* TransformHelper::FindChild(const engine::Transform& parentTF, std::string_view childName) {
    if (engine::Transform* direct = parentTF.Find(childName))
        return direct;
    // Reached only when no direct match exists. The recursion hands on the whole name, so a match
    // deep in the first child's subtree wins over a shallower one under the second.
    for (std::size_t i = 0; i < parentTF.ChildCount(); ++i) {
        if (engine::Transform* found = FindChild(parentTF.GetChild(i), childName))
            return found;
    }
    return nullptr;
}

void TransformHelper::LookAtTarget(engine::Transform* transform, engine::Vector3 targetDir, float rotationSpeed) {
    if (transform == nullptr || targetDir.SqrMagnitude() < kZeroDirectionSqr)
        return;
    const engine::Quaternion target = engine::Quaternion::LookRotation(targetDir, engine::Vector3::Up());
    // The fraction applies per call, not per second: at 0.1 about nine tenths of the turn remains
    // after one call and roughly half after seven.
    transform->SetRotation(engine::Quaternion::Lerp(transform->GetRotation(), target, rotationSpeed));
}

std::string TransformHelper::GetHierarchy(const engine::Transform* trans) {
    return trans == nullptr ? std::string() : trans->GetPath();
}
