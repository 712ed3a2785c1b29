/*
 * Answers, for a given object, how far the groups on it and its ancestors fade it, let it be used
 * and let it be hit. The static queries share WalkGroups and compute on demand, so no inherited
 * result is stored that could go stale. The setters for alpha and interactability push a change
 * down through NotifySubtree instead.
 */
#include "engine/ui/canvas_group.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

/// Calls `visit` with each active group from `object` up, until it returns false or a group
/// that ignores its parents was visited.
template <typename F>
void WalkGroups(const GameObject& object, F&& visit) {
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->GetParent()) {
        for (CanvasGroup* group : node->GetGameObject().GetComponents<CanvasGroup>()) {
            // Skipped before its IgnoreParentGroups is read, so an inactive group cannot cut off
            // the groups above it.
            if (!group->IsActive())
                continue;
            if (!visit(*group))
                return;
            if (group->IgnoreParentGroups())
                return;
        }
    }
}

// Goes on below nested groups that ignore their parents, so behaviours there are told too.
void NotifySubtree(Transform& node) {
    for (UIBehaviour* behaviour : node.GetGameObject().GetComponents<UIBehaviour>())
        behaviour->OnCanvasGroupChanged();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        NotifySubtree(node.GetChild(i));
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    // Compared after clamping: setting 1.5 on a group already at 1 walks no subtree.
    if (alpha == _alpha)
        return;
    _alpha = alpha;
    NotifyChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == _interactable)
        return;
    _interactable = value;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    _blocksRaycasts = value;
}

void CanvasGroup::NotifyChanged() {
    NotifySubtree(GetTransform());
}

float CanvasGroup::InheritedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& group) {
        // A group at 0.5 under another at 0.5 gives 0.25; if the inner one ignores its parents,
        // 0.5.
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        // A false ends the walk and stays the answer; with no active group the initial true
        // stands.
        allowed = group.IsInteractable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace engine
