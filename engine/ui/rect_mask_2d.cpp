/*
 * Insets the object's local rectangle by the padding on each side; negative padding widens it.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectMask2D::GetClipRect() const {
    const Rect r = GetRectTransform().GetRect();
    return Rect::MinMaxRect(r.XMin() + padding.x, r.YMin() + padding.y, r.XMax() - padding.z, r.YMax() - padding.w);
}

} // namespace engine
