/*
 * Connects the polling bindings to concrete view values: a transform's position, rotation and
 * scale, a rectangle's size, a scroll position and a slider. Each class supplies a read of the
 * view and a write to it, while the polling base decides when either runs and compares successive
 * reads. Where the target component can be missing, the read gives zero and the write does
 * nothing.
 */
#include "game/ui/binding/polled_view_bindings.h"

#include "game/ui/binding/binding_utils.h"

namespace Zarn {
namespace {

engine::Vector3 Times(engine::Vector3 a, engine::Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

} // namespace

engine::Vector3 PositionBinding::GetValue() {
    return Space == engine::Space::World ? GetTransform().GetPosition() : GetTransform().GetLocalPosition();
}

void PositionBinding::ApplyNewPollingValue(engine::Vector3 value) {
    // Scaling works per component and comes before the offset: (1, 2, 3) with `Scale` (2, 2, 2)
    // and `Offset` (0, 1, 0) becomes (2, 5, 6).
    const engine::Vector3 position = Times(value, Scale) + Offset;
    if (Space == engine::Space::World)
        GetTransform().SetPosition(position);
    else
        GetTransform().SetLocalPosition(position);
}

engine::Vector3 LocalPositionBinding::GetValue() {
    return GetTransform().GetLocalPosition();
}

void LocalPositionBinding::ApplyNewPollingValue(engine::Vector3 value) {
    GetTransform().SetLocalPosition(Times(value, Scale) + Offset);
}

engine::Vector3 RotationBinding::GetValue() {
    return Space == engine::Space::World ? GetTransform().GetEulerAngles() : GetTransform().GetLocalEulerAngles();
}

// The polling base reads the angles back after this write. If the transform reports the same
// rotation with other numbers, those become the reference and do not count as a move.
void RotationBinding::ApplyNewPollingValue(engine::Vector3 value) {
    if (Space == engine::Space::World)
        GetTransform().SetEulerAngles(value);
    else
        GetTransform().SetLocalEulerAngles(value);
}

engine::Vector3 LocalRotationBinding::GetValue() {
    return GetTransform().GetLocalEulerAngles();
}

void LocalRotationBinding::ApplyNewPollingValue(engine::Vector3 value) {
    GetTransform().SetLocalEulerAngles(value);
}

engine::Vector3 ScaleBinding::GetValue() {
    return GetTransform().GetLocalScale();
}

void ScaleBinding::ApplyNewPollingValue(engine::Vector3 value) {
    GetTransform().SetLocalScale(Times(value, Scale));
}

void RectTransformSizeBinding::OnObjectCreated() {
    PollingVector3Binding::OnObjectCreated();
    // Looked up once and kept, since the size is read again on every tracked frame.
    _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
}

engine::Vector3 RectTransformSizeBinding::GetValue() {
    if (!_rectTransform)
        return {};
    const engine::Rect rect = _rectTransform->GetRect();
    return {rect.width, rect.height, 0.0f};
}

void RectTransformSizeBinding::ApplyNewPollingValue(engine::Vector3 value) {
    if (!_rectTransform)
        return;
    // The axes are set one after the other, and z has no counterpart in a rectangle, so it is
    // ignored.
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, value.x);
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, value.y);
}

void ViewScrollRectNormalizedPositionBinding::OnEdited() {
    PollingNumericBinding::OnEdited();
    Utils::FindOnSelf(*this, ScrollRect);
}

double ViewScrollRectNormalizedPositionBinding::GetValue() {
    if (!ScrollRect)
        return 0.0;
    return Horizontal ? ScrollRect->GetHorizontalNormalizedPosition() : ScrollRect->GetVerticalNormalizedPosition();
}

void ViewScrollRectNormalizedPositionBinding::ApplyNewPollingValue(double value) {
    if (!ScrollRect)
        return;
    // Must pick the same axis as `GetValue`; otherwise the read-back after a write would describe
    // the other axis.
    if (Horizontal)
        ScrollRect->SetHorizontalNormalizedPosition(static_cast<float>(value));
    else
        ScrollRect->SetVerticalNormalizedPosition(static_cast<float>(value));
}

void ViewSliderBinding::OnEdited() {
    PollingCustomBoundsNumericBinding::OnEdited();
    Utils::FindOnSelf(*this, Slider);
}

double ViewSliderBinding::GetValue() {
    return Slider ? Slider->GetValue() : 0.0;
}

// The fraction arrives already converted from the model's number by the bounds, so the slider
// never sees `Min` or `Max`.
void ViewSliderBinding::ApplyNewPollingCustomBoundsValue(double fraction) {
    if (Slider)
        Slider->SetValue(static_cast<float>(fraction));
}

} // namespace Zarn
