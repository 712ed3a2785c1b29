/*
 * Measures the component's own rectangle. The reference to it is kept, while sizes and positions
 * are read anew on each call, so they stay current after a layout change.
 */
#include "game/ui/widgets/effects/ui_rect_transform.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/effects/rect_measure.h"

namespace Zarn {

engine::RectTransform& UIRectTransform::GetRectTransform() {
    // Looked up on first use, and again if the reference tests empty; this write is why the
    // getters aren't const.
    if (!m_RectTransform)
        m_RectTransform = &engine::RectTransform::Of(GetGameObject());
    return *m_RectTransform;
}

float UIRectTransform::GetWidth() {
    return GetRectTransform().GetRect().width;
}
float UIRectTransform::GetHeight() {
    return GetRectTransform().GetRect().height;
}
engine::Vector2 UIRectTransform::GetRectSize() {
    return {GetWidth(), GetHeight()};
}
engine::Vector2 UIRectTransform::GetRectCenter() {
    return GetRectTransform().GetRect().Center();
}
engine::Vector2 UIRectTransform::GetPosition() {
    return RectMeasure::WorldCentre(GetRectTransform());
}
engine::Vector2 UIRectTransform::GetPoivt() {
    return GetRectTransform().GetPivot();
}

const std::array<engine::Vector3, 4>& UIRectTransform::GetWouldCorners() {
    RectMeasure::WouldCorners(GetPosition(), GetRectSize(), CornersOffset, wouldCorners);
    return wouldCorners;
}

const std::array<engine::Vector2, 4>& UIRectTransform::GetRectCorners() {
    // Output entries pair with `CornersOffset` by index, so reordering that list reorders the
    // corners, and a shorter one leaves the remaining entries unchanged.
    RectMeasure::RectCorners(GetRectCenter(), GetRectSize(), GetPoivt(), CornersOffset, rectCorners);
    return rectCorners;
}

} // namespace Zarn
