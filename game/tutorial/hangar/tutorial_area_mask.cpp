/*
 * Draws a dimming sheet as four bands around a rectangular hole and decides which touches the
 * sheet takes. A change of target only marks the mesh dirty; the hole is measured from the target
 * when the mesh is next built. Touch testing asks the target's rectangle directly, so it does not
 * wait for that rebuild.
 */
#include "game/tutorial/hangar/tutorial_area_mask.h"

#include "engine/math/color32.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/pages/page_hepler.h"

#include <algorithm>
#include <limits>

namespace Zarn {

void TutorialAreaMask::UpdateHotArea() {
    SetVerticesDirty();
}

bool TutorialAreaMask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    const engine::RectTransform* target = targetRect.Get();
    // True means the mask itself takes the touch, so with no target it blocks the whole screen.
    if (target == nullptr)
        return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*target, screenPoint, eventCamera);
}

void TutorialAreaMask::FollowTarget(const engine::RectTransform& target) {
    const engine::RectTransform& own = GetRectTransform();
    // The bounds start inverted so that the first corner replaces both; corners spanning (10, 20)
    // to (110, 60) give centre (60, 40) and size (100, 40).
    engine::Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const engine::Vector3& corner : target.GetWorldCorners()) {
        const engine::Vector2 local = ZarnGUI::PageHepler::GetUIAnchorPositionByWorldPosition(corner, own);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    centerPos = {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
    size = {high.x - low.x, high.y - low.y};
}

void TutorialAreaMask::OnPopulateMesh(engine::VertexHelper& vh) {
    const engine::RectTransform& own = GetRectTransform();
    const engine::Vector2 pivot = own.GetPivot();
    const engine::Vector2 extent = own.GetRect().Size();
    // Edges are measured from the pivot: a width of 1000 with pivot 0.25 runs from -250 to 750.
    const float outerLeft = -pivot.x * extent.x;
    const float outerBottom = -pivot.y * extent.y;
    const float outerRight = (1.0f - pivot.x) * extent.x;
    const float outerTop = (1.0f - pivot.y) * extent.y;

    // Without a target, the stored centre and size are drawn as they stand; a zero size makes the
    // side bands meet and closes the hole.
    if (const engine::RectTransform* target = targetRect.Get())
        FollowTarget(*target);
    const float left = centerPos.x - size.x * 0.5f;
    const float bottom = centerPos.y - size.y * 0.5f;
    const float right = centerPos.x + size.x * 0.5f;
    const float top = centerPos.y + size.y * 0.5f;

    vh.Clear();
    const engine::Color32 color = engine::Color32::FromColor(GetColor());
    const auto add = [&](float x, float y) { vh.AddVert({x, y, 0.0f}, color, {0.0f, 0.0f}); };
    // The left band runs the full height; the top and bottom bands fill between the hole's sides.
    add(outerLeft, outerBottom), add(outerLeft, outerTop), add(left, outerTop), add(left, outerBottom);
    add(left, top), add(left, outerTop), add(right, outerTop), add(right, top);
    add(right, outerBottom), add(right, outerTop), add(outerRight, outerTop), add(outerRight, outerBottom);
    add(left, outerBottom), add(left, bottom), add(right, bottom), add(right, outerBottom);
    // Each band owns four vertices in order around its edge, so band 1 yields triangles 4-5-6 and
    // 4-6-7.
    for (int band = 0; band < 4; ++band) {
        const int first = band * 4;
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first, first + 2, first + 3);
    }
}

} // namespace Zarn
