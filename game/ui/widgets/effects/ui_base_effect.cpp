/*
 * Reads the object's rectangle afresh on each call, so measurements follow a resize without any
 * refresh. The corner getters go through the virtual size and centre getters, so an override of
 * GetWidth reaches GetRectSize and the corners too.
 */
#include "game/ui/widgets/effects/ui_base_effect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/effects/rect_measure.h"

namespace Zarn {

engine::RectTransform& UIBaseEffect::GetRectTransform() const {
    return engine::RectTransform::Of(GetGameObject());
}

float UIBaseEffect::GetWidth() const {
    return GetRectTransform().GetRect().width;
}
float UIBaseEffect::GetHeight() const {
    return GetRectTransform().GetRect().height;
}
engine::Vector2 UIBaseEffect::GetRectSize() const {
    return {GetWidth(), GetHeight()};
}
engine::Vector2 UIBaseEffect::GetRectCenter() const {
    return GetRectTransform().GetRect().Center();
}
engine::Vector2 UIBaseEffect::GetPosition() const {
    return RectMeasure::WorldCentre(GetRectTransform());
}
engine::Vector2 UIBaseEffect::GetPoivt() const {
    return GetRectTransform().GetPivot();
}

float UIBaseEffect::GetScaleFactor() const {
    const engine::Graphic* graphic = GetGraphic();
    // Both the graphic and its canvas may be absent; a factor of 1 then leaves scaled values
    // unchanged.
    const engine::Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr;
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

const std::array<engine::Vector3, 4>& UIBaseEffect::GetWouldCorners() {
    RectMeasure::WouldCorners(GetPosition(), GetRectSize(), CornersOffset, wouldCorners);
    return wouldCorners;
}

const std::array<engine::Vector2, 4>& UIBaseEffect::GetRectCorners() {
    // With a centred pivot the shift is zero, so a 100 × 40 rectangle has its corners 50 and 20
    // either side of the centre.
    RectMeasure::RectCorners(GetRectCenter(), GetRectSize(), GetPoivt(), CornersOffset, rectCorners);
    return rectCorners;
}

} // namespace Zarn
