/*
 * Supplies the concrete targets of the page tweens: opacity, rectangle position and local scale.
 * `InitTweenParams` looks up the target or the starting scale once, and `UpdateValue` then writes
 * each tweened value to it. The alpha and rectangle tweeners drop the value when their reference
 * is empty.
 */
#include "game/ui/pages/page_tweeners.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace ZarnGUI {

namespace {

/// A rectangle's anchored position in x and y, its depth in z.
void PlaceRect(engine::RectTransform& rect, engine::Vector3 value) {
    rect.SetAnchoredPosition({value.x, value.y});
    engine::Transform& transform = rect.GetTransform();
    // Read back after the anchored position is set, so that writing the depth keeps the new x and
    // y.
    engine::Vector3 local = transform.GetLocalPosition();
    local.z = value.z;
    transform.SetLocalPosition(local);
}

} // namespace

void PageAlphaTweener::InitTweenParams() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void PageAlphaTweener::UpdateValue(engine::Vector3 newValue) {
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(newValue.z);
}

void PagePositionTweener::InitTweenParams() {
    targetRect = GetComponent<engine::RectTransform>();
}

void PagePositionTweener::UpdateValue(engine::Vector3 newValue) {
    if (engine::RectTransform* rect = targetRect.Get())
        PlaceRect(*rect, newValue);
}

void PageSlideTweener::InitTweenParams() {
    // A rectangle assigned in the template wins over the object's own.
    if (!target)
        target = GetComponent<engine::RectTransform>();
}

void PageSlideTweener::UpdateValue(engine::Vector3 newValue) {
    if (engine::RectTransform* rect = target.Get())
        PlaceRect(*rect, newValue);
}

void PageScaleTweener::InitTweenParams() {
    // Must be read before a tween writes the scale, since every value multiplies it: an original 2
    // with factor 0.5 gives 1.
    originalScale = GetTransform().GetLocalScale();
}

void PageScaleTweener::UpdateValue(engine::Vector3 newValue) {
    GetTransform().SetLocalScale(
        {newValue.x * originalScale.x, newValue.y * originalScale.y, newValue.z * originalScale.z});
}

} // namespace ZarnGUI
