#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

/// Fades, disables or lets touches through a whole subtree at once. Alphas of nested groups
/// multiply; a group that ignores its parents starts the product afresh. Interactable and
/// blocking are off when any group up to the first one that ignores its parents says so.
class CanvasGroup : public UIBehaviour {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    /// The product of the alphas of the active groups on `object` and above.
    static float InheritedAlpha(const GameObject& object);
    /// Whether the groups on `object` and above allow interaction.
    static bool AllowsInteraction(const GameObject& object);
    /// Whether the groups on `object` and above let hit tests find it.
    static bool AllowsRaycasts(const GameObject& object);

protected:
    void OnEnabled() override { NotifyChanged(); }
    void OnDisabled() override { NotifyChanged(); }

private:
    void NotifyChanged();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
